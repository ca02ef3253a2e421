/*
 * Builds the set of services once, joining the Qt-made ones with the SDL sound behind the platform
 * interfaces.
 */
#include "qt/services/system_services.h"

#include "platform/system/sound.h"
#include "qt/services/qt_pictures.h"
#include "qt/services/qt_services.h"

namespace qt {

SystemServices::SystemServices()
    : pictures(std::make_unique<QtPictures>()),
      screen(makeQtScreen()),
      dialogs(makeQtDialogs()),
      sound(platform::makeSdlSound()),
      clipboard(makeQtClipboard()) {}

}  // namespace qt
