/*
 * Names the application and returns it for the form's initializer.
 */
#include "program.h"

namespace huemill {

Application& Program::named(Application& app) {
    app.setTitle(kTitle);
    app.setHelpFile(kHelpFile);
    return app;
}

} // namespace huemill
