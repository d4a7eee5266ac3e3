# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The AppStream metainfo as a software centre gets it, for the install checks; sourced by them.
# The caller defines fail() and sets $scratch.
: "${scratch:?set by the install check}"

# check_metainfo <installed metainfo> <prefix it is installed under> <source tree>
# Valid with --pedantic, nothing reported but what the AppStream of Debian 12 does not know yet
# (the <developer> of AppStream 1.0); and the catalog appstreamcli compose makes of the
# installed tree keeps every language's description, with the screenshots and the entries a
# software centre asks for (check_metainfo.py).
check_metainfo() {
    local metainfo=$1 prefix=$2 source=$3 report id
    id=$(basename "$metainfo" .metainfo.xml)
    report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
        fail "metainfo not valid: $report"
    local unknown=()
    if dpkg --compare-versions "$(appstreamcli --version | awk '{print $NF}')" lt 1.0; then
        unknown=(-e ': unknown-tag developer$')
    fi
    local issues
    issues=$(echo "$report" | grep -E '^[EWIP]: ' | grep -v "${unknown[@]:-^$}" || true)
    [ -z "$issues" ] || fail "the metainfo is not clean with --pedantic: $issues"

    [ -x /usr/libexec/appstreamcli-compose ] ||
        fail "appstreamcli compose is missing (scripts/install-deps installs appstream-compose)"
    local tree=$scratch/compose-tree result=$scratch/compose
    mkdir -p "$tree/usr/share/metainfo" "$tree/usr/share/applications"
    cp "$metainfo" "$tree/usr/share/metainfo/"
    cp "$prefix/share/applications/$id.desktop" "$tree/usr/share/applications/"
    local icon size
    for icon in "$prefix"/share/icons/hicolor/*/apps/"$id.png"; do
        size=$(basename "$(dirname "$(dirname "$icon")")")
        mkdir -p "$tree/usr/share/icons/hicolor/$size/apps"
        cp "$icon" "$tree/usr/share/icons/hicolor/$size/apps/"
    done
    appstreamcli compose --no-net --no-color --origin dicora --result-root="$result" \
        --components="$id" "$tree" >"$scratch/compose.log" 2>&1 ||
        fail "appstreamcli compose failed: $(cat "$scratch/compose.log")"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/check_metainfo.py" "$metainfo" \
        "$result/usr/share/swcatalog/xml/dicora.xml.gz" "$source" >"$scratch/metainfo.log" ||
        fail "the metainfo as composed: $(cat "$scratch/metainfo.log")"
}
