#include "program.h"

namespace huemill {
namespace {

Application startedApplication(PlatformServices& platform) {
    Application app(platform);
    app.setTitle(Program::kTitle);
    app.setHelpFile(Program::kHelpFile);
    return app;
}

} // namespace

Program::Program(PlatformServices& platform)
    : app(startedApplication(platform)) {
}

} // namespace huemill
