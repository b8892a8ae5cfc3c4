// SPDX-License-Identifier: GPL-3.0-or-later
// The text domain, its catalogues' folder and the language in force.
#include "system/translation.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

// gettext's count of catalogue changes: raised after LANGUAGE changes, as
// the gettext manual says, so that no translation found before is reused.
extern "C" int _nl_msg_cat_cntr;

namespace {

const char* const DOMAIN = "quax";

// LANGUAGE as the run found it, put back when the system's language is chosen again.
bool had_language_list = false;
std::string language_list;

// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set
// ("de" of "de_DE.UTF-8").
std::string language_of_environment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv(name);
        if (v && *v) return std::string(v).substr(0, std::string(v).find_first_of("_.@"));
    }
    return "";
}

}  // namespace

const char* const language_keys[] = {"system", "en", "de", "fr"};

std::string find_locale_folder(const std::string& program_folder, const std::string& from_program,
                               const std::string& built_for) {
    std::error_code err;
    for (const std::string& dir : {program_folder + "/locale", program_folder + "/" + from_program, built_for})
        if (std::filesystem::is_directory(dir, err)) return std::filesystem::weakly_canonical(dir, err).string();
    return "";
}

void start_translations(const std::string& folder) {
    const char* v = getenv("LANGUAGE");
    had_language_list = v != nullptr;
    language_list = v ? v : "";
    textdomain(DOMAIN);
    if (!folder.empty()) bindtextdomain(DOMAIN, folder.c_str());
    bind_textdomain_codeset(DOMAIN, "UTF-8");
    choose_language(0);
}

int language_of_key(const std::string& key) {
    for (int i = 0; i < NR_LANGUAGES; i++)
        if (key == language_keys[i]) return i;
    return 0;
}

void choose_language(int language) {
    if (language == 1) {
        // English is the texts as written.
        setlocale(LC_MESSAGES, "C");
        ++_nl_msg_cat_cntr;
        return;
    }
    if (language > 1) {
        setenv("LANGUAGE", language_keys[language], 1);
    } else if (had_language_list) {
        setenv("LANGUAGE", language_list.c_str(), 1);
    } else {
        unsetenv("LANGUAGE");
    }
    // gettext reads LANGUAGE only outside the C locale; a language asked
    // for whose locale is not installed is still shown.
    const char* in_force = setlocale(LC_MESSAGES, "");
    if (!in_force || std::string(in_force) == "C" || std::string(in_force) == "POSIX") {
        setlocale(LC_MESSAGES, "C.UTF-8");
        if (language == 0 && !had_language_list) {
            const std::string system = language_of_environment();
            if (system.empty() || system == "C" || system == "POSIX")
                setlocale(LC_MESSAGES, "C");
            else
                setenv("LANGUAGE", system.c_str(), 1);
        }
    }
    ++_nl_msg_cat_cntr;
}
