// The built help viewer of the tests.
#include "help_viewer.h"

#include "platform/user/help_paths.h"

namespace testsupport {

void BuiltHelpViewer::use() { user::setHelpSearchFolder(ZANBMP_FOLDER); }
void BuiltHelpViewer::forget() { user::setHelpSearchFolder(""); }
std::string BuiltHelpViewer::folder() { return ZANBMP_FOLDER; }

}  // namespace testsupport
