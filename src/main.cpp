#include "game/mdldicora.h"
#include "game/startup.h"
#include "platform/fonts.h"
#include "platform/randomsource.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool displayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs("dicora: no display found; start it on a desktop, or without one as: "
                   "xvfb-run -a build/dicora\n",
                   stderr);
        return 1;
    }
    // The game's state outlives the application object, which releases the windows using it.
    TimeSeededRandom random;
    mdlDicora game(random);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dicora"));
    QCoreApplication::setApplicationName(QStringLiteral("Dicora"));
    // Ties the windows to the installed desktop entry (its name and icon in the desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral(DICORA_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
    // Message boxes and every control without a face of its own use the classic Ming face.
    QApplication::setFont(fonts::ming(9));

    game.endProgram = [] { QCoreApplication::exit(0); };
    Main(game, QCoreApplication::applicationDirPath());
    return app.exec();
}
