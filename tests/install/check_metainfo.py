# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the metainfo against the catalog appstreamcli compose made of it, and its pictures.

  check_metainfo.py <metainfo.xml> <catalog.xml.gz> <source tree>

Every language of every description (the game's and each release's) must come through the
catalog whole: the same paragraphs and items, in that language. Every screenshot must be a PNG
of the source tree, where its address points, of the size the metainfo gives. And the entry
must say what a software centre asks for: the keyboard among the controls, the developer's id,
the gambling rating.
"""

import gzip
import re
import struct
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# Where the metainfo's screenshot addresses point into the source tree.
SOURCE_PREFIX = "https://raw.githubusercontent.com/dicora/dicora/main/"


def text(element):
    return re.sub(r"\s+", " ", "".join(element.itertext())).strip()


def metainfo_languages(description):
    """{language: [(tag, text)...]} of a metainfo description, translations marked per element."""
    languages = {}
    for element in [] if description is None else description.iter():
        if element.tag not in ("p", "li"):
            continue
        languages.setdefault(element.get(LANG, "C"), []).append((element.tag, text(element)))
    return languages


def catalog_languages(descriptions):
    """The same of a catalog, which writes one description element per language."""
    languages = {}
    for description in descriptions:
        languages[description.get(LANG, "C")] = [
            (e.tag, text(e)) for e in description.iter() if e.tag in ("p", "li")]
    return languages


def compare(what, source, composed, failures):
    for language, elements in source.items():
        got = composed.get(language)
        if got != elements:
            failures.append(f"{what}, language {language}: the catalog has {got}, "
                            f"the metainfo {elements}")
        else:
            print(f"ok: {what}, language {language}: {len(elements)} paragraphs and items")
    for language in composed.keys() - source.keys():
        failures.append(f"{what}: the catalog has a language the metainfo has not: {language}")


def png_size(path):
    with open(path, "rb") as picture:
        head = picture.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def check_screenshots(component, root, failures):
    images = component.findall("screenshots/screenshot/image")
    if len(images) < 2:
        failures.append(f"{len(images)} screenshots; the table's and a speech's are wanted")
    for image in images:
        url = image.text.strip()
        if not url.startswith(SOURCE_PREFIX):
            failures.append(f"the screenshot {url} is not in the source tree")
            continue
        path = f"{root}/{url[len(SOURCE_PREFIX):]}"
        try:
            size = png_size(path)
        except OSError as error:
            failures.append(f"the screenshot {url}: {error}")
            continue
        wanted = (int(image.get("width")), int(image.get("height")))
        if size != wanted:
            failures.append(f"{path} is {size}, the metainfo says {wanted}")
        else:
            print(f"ok: {path} is a PNG of {size[0]}x{size[1]}")


def check_entry(component, failures):
    controls = [c.text for c in component.findall("supports/control")]
    if "keyboard" not in controls or "pointing" not in controls:
        failures.append(f"the controls are {controls}; keyboard and pointing are wanted")
    developer = component.find("developer")
    if developer is None or not developer.get("id") or developer.find("name") is None:
        failures.append("no <developer id=...><name>")
    gambling = component.find("content_rating/content_attribute[@id='money-gambling']")
    if gambling is None or gambling.text != "moderate":
        failures.append("money-gambling is not rated moderate (play money)")
    if component.find("releases/release/description") is None:
        failures.append("the release has no description")


def main():
    metainfo_path, catalog_path, root = sys.argv[1:4]
    component = ET.parse(metainfo_path).getroot()
    with gzip.open(catalog_path) as catalog_file:
        catalog = ET.parse(catalog_file).getroot()
    composed = catalog.find("component")
    failures = []
    if composed is None:
        failures.append("the catalog has no component")
    else:
        compare("the description", metainfo_languages(component.find("description")),
                catalog_languages(composed.findall("description")), failures)
        for release in component.findall("releases/release"):
            version = release.get("version")
            made = composed.find(f"releases/release[@version='{version}']")
            compare(f"release {version}", metainfo_languages(release.find("description")),
                    catalog_languages([] if made is None else made.findall("description")),
                    failures)
    check_screenshots(component, root, failures)
    check_entry(component, failures)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
