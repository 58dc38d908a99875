// The program's error handler: a message box with the error's text, after which the program
// goes on.
#pragma once

namespace platform {

void installMessageBoxErrorHandler();

}  // namespace platform
