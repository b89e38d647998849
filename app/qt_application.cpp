#include "app/qt_application.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace huemill {
namespace {

// One message Qt sent while the application was being constructed, kept with the parts of
// its context that the handler that finally receives it may read.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt sends its messages through one process-wide handler, so what that handler needs lives
// here, and only while the application is being constructed.
std::vector<HeldMessage> heldMessages;
std::string failureLine;

// The command line Qt is given, for the application's whole life as Qt asks: the program's name
// alone, so that none of Qt's own options (-display, -platform, -reverse, -geometry, -style...)
// reaches it.
std::string programName;
int qtArgumentCount = 1;
char* qtArguments[] = { nullptr, nullptr };

// What the libraries under Qt write straight to standard error while the application is being
// constructed (libwayland's own errors, say), held in a file of its own like Qt's messages:
// heldOutput, with standard error itself kept as savedStandardError. Nothing is held when the
// file cannot be made.
std::FILE* heldOutput = nullptr;
int savedStandardError = -1;

void holdStandardError() {
    std::fflush(stderr);
    heldOutput = std::tmpfile();
    if (!heldOutput)
        return;
    savedStandardError = dup(STDERR_FILENO);
    if (savedStandardError < 0 || dup2(fileno(heldOutput), STDERR_FILENO) < 0) {
        if (savedStandardError >= 0)
            close(savedStandardError);
        std::fclose(heldOutput);
        heldOutput = nullptr;
    }
}

// Gives standard error back, followed by what was held when it is to be shown.
void releaseStandardError(bool show) {
    if (!heldOutput)
        return;
    std::fflush(stderr);
    dup2(savedStandardError, STDERR_FILENO);
    close(savedStandardError);
    if (show) {
        std::rewind(heldOutput);
        char chunk[4096];
        std::size_t count = 0;
        while ((count = std::fread(chunk, 1, sizeof chunk, heldOutput)) > 0)
            std::fwrite(chunk, 1, count, stderr);
    }
    std::fclose(heldOutput);
    heldOutput = nullptr;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt's only fatal message there is the platform plugin failing to start: the
        // messages and the output before it explain nothing the one line does not.
        releaseStandardError(false);
        std::fputs(failureLine.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back(
        { type, context.file, context.line, context.function, context.category, text });
}

std::string describeFailure() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    std::string reason;
    if (!platform.isEmpty() && platform != "xcb")
        reason = "the Qt platform \"" + platform.toStdString() + "\" could not be started";
    else if (!x11.isEmpty())
        reason = "the X display \"" + x11.toStdString() + "\" cannot be reached";
    else if (!wayland.isEmpty())
        reason = "the Wayland display \"" + wayland.toStdString() + "\" cannot be reached";
    else
        reason = "DISPLAY is not set";
    return "huemill: cannot open a window: " + reason + "\n";
}

} // namespace

void chooseQtPlatform() {
    // The program draws nothing with OpenGL; not loading it saves start-up time and memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // In a Wayland session Qt would open a native Wayland window, which can neither place itself
    // nor stay on top; an X display, XWayland there, can do both.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

std::unique_ptr<QApplication> createApplication(int argc, char** argv) {
    programName = argc > 0 && argv[0] ? argv[0] : "huemill";
    qtArguments[0] = programName.data();
    failureLine = describeFailure();
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    holdStandardError();
    auto application = std::make_unique<QApplication>(qtArgumentCount, qtArguments);
    releaseStandardError(true);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(message.file.constData(), message.line,
            message.function.constData(), message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
    return application;
}

} // namespace huemill
