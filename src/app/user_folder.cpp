/*
 * Gives a relative path, so it follows the process's current directory.
 */
#include "app/user_folder.h"

std::string user_folder() { return "."; }
