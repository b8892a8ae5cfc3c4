#ifndef QUAX_APP_USER_FOLDER_H
#define QUAX_APP_USER_FOLDER_H

#include <string>

// The folder of the player's own files (hall of fame, player and settings
// files, screenshots): the working directory.
std::string user_folder();

#endif
