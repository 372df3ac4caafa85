#pragma once
// Qt's own texts (standard dialogs, context menus of input fields, buttons of
// message boxes) in Chinese, like every other text of the terminal.

class QCoreApplication;

namespace GK {

// Loads Qt's Chinese catalogues into `app`; false, with a warning in the log, when they are not installed.
bool installQtTranslations(QCoreApplication* app);

} // namespace GK
