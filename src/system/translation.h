// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_TRANSLATION_H
#define QUAX_SYSTEM_TRANSLATION_H

// The player's language: the text domain "quax" of gettext, its catalogues'
// folder and the language in force. Every text the player sees goes through
// _(); N_() marks a text of a table that is translated where it is shown.
// Texts come in UTF-8, as the library's text is.
#include <libintl.h>

#include <string>

#define _(text) gettext(text)
#define N_(text) text

// The catalogues' folder for a program in `program_folder`: the build's own
// ("locale" beside the program), the installed one beside the program
// (<prefix>/share/locale for <prefix>/bin), else the one of the prefix
// built for (`built_for`). The first that exists; "" when none does.
std::string find_locale_folder(const std::string& program_folder, const std::string& from_program,
                               const std::string& built_for);

// Binds the text domain to `folder` and puts the system's language in force.
void start_translations(const std::string& folder);

// The language codes of "quax.cfg" ([game] language), in the order of the
// player options' line: the system's, English, German, French.
extern const char* const language_keys[];
constexpr int NR_LANGUAGES = 4;
int language_of_key(const std::string& key);

// Puts a language in force: 0 follows LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG; the others override them.
void choose_language(int language);

#endif
