// SPDX-License-Identifier: GPL-3.0-or-later
// The shared-memory segments a process left behind, found and removed.
#include "shared_memory.h"

#include <sys/shm.h>

#include <fstream>
#include <sstream>
#include <string>

std::vector<int> shared_memory_created_by(pid_t pid) {
    // Columns: key, shmid, perms, size, cpid, lpid, ...; one header line.
    std::vector<int> ids;
    std::ifstream table("/proc/sysvipc/shm");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        long key, id, perms, size, creator;
        if (fields >> key >> id >> perms >> size >> creator && creator == pid) ids.push_back((int)id);
    }
    return ids;
}

void remove_shared_memory_created_by(pid_t pid) {
    for (int id : shared_memory_created_by(pid)) shmctl(id, IPC_RMID, nullptr);
}
