#include "app/font_preload.h"

#include "app/off_main_processor.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace huemill {

FontConfigurationLoad::FontConfigurationLoad()
    : m_loaded(offMainProcessor([] { FcInit(); }).share()) {
}

void FontConfigurationLoad::wait() const {
    m_loaded.wait();
}

FontDatabaseLoad::FontDatabaseLoad(const FontConfigurationLoad& configuration)
    : m_listed(offMainProcessor([&configuration] {
        // Qt would load the configuration itself, a second time, if it came first.
        configuration.wait();
        QFontDatabase::families();
    })) {
}

} // namespace huemill
