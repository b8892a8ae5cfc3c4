// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy machine's instruction set: decoding the words, arithmetic and comparisons on the registers,
// jumps and calls, block moves, the fixed-point sine, cosine and root, and loading a program file.
#include "actors/enemyvm.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "system/file_io.h"

namespace {

enum OPCODE {
    OP_MOVE_BLOCK = 4,
    OP_FILL_BLOCK = 5,
    OP_YIELD = 6,
    OP_ADD = 16,
    OP_ADD_IMM = 17,
    OP_SUB = 18,
    OP_SUB_IMM = 19,
    OP_AND = 20,
    OP_AND_IMM = 21,
    OP_OR = 22,
    OP_OR_IMM = 23,
    OP_XOR = 24,
    OP_XOR_IMM = 25,
    OP_IS_ZERO = 26,
    OP_NOT = 27,
    OP_MUL = 32,
    OP_MUL_UNSIGNED = 33,
    OP_DIV = 34,
    OP_DIV_UNSIGNED = 35,
    OP_REM = 36,
    OP_REM_UNSIGNED = 37,
    OP_IN = 48,
    OP_IN_IMM = 49,
    OP_OUT = 50,
    OP_OUT_IMM = 51,
    OP_TEST_ZERO = 64,
    OP_ABOVE = 66,
    OP_ABOVE_IMM = 67,
    OP_BELOW = 68,
    OP_BELOW_IMM = 69,
    OP_EQUAL = 70,
    OP_EQUAL_IMM = 71,
    OP_JUMP_IF = 72,
    OP_JUMP_UNLESS = 73,
    OP_JUMP = 74,
    OP_CALL = 75,
    OP_RETURN = 76,
    OP_SIN = 96,
    OP_COS = 97,
    OP_SQRT = 99,
};

// The machine's integers: 32-bit registers that wrap, and the 16-bit
// readings of them that multiplication, division and the ports use.
uint16_t lo16(int32_t x) { return (uint16_t)x; }
int16_t s16(int32_t x) { return (int16_t)(uint16_t)x; }
int32_t wrap(uint32_t x) { return (int32_t)x; }

// Angles are 16-bit fractions of a full circle; pi is taken in single
// precision and the function's value rounded to single precision, so that a
// quarter circle gives exactly 1.0.
const float PI_F = 3.1415927f;

double angle_of(uint16_t h) { return h * (double)PI_F / 32768.0; }

uint16_t fixed_14(double value) { return (uint16_t)(int)((float)value * 16384.0f); }

uint16_t fixed_root(int16_t h) {
    if (h < 0) return 0;
    return (uint16_t)(int)((float)std::sqrt((double)h) * 256.0f);
}

}  // namespace

ENEMYVM::ENEMYVM(ACTOR* a) : ip(0), actor(a), flag(false) { std::memset(regs, 0, sizeof regs); }

void ENEMYVM::load_program(const unsigned long* words, int n) {
    n = std::clamp(n, 0, MAX_PROGRAM);
    program.assign(words, words + n);
    ip = 0;
}

void ENEMYVM::load_program(std::vector<unsigned long> words) {
    load_program(words.data(), (int)std::min<size_t>(words.size(), MAX_PROGRAM));
}

bool ENEMYVM::load_program_file(const char* filename) {
    std::vector<unsigned char> bytes;
    if (!read_whole_file(filename, bytes, (size_t)MAX_PROGRAM * 4)) return false;

    std::vector<unsigned long> words;
    BYTE_READER reader(bytes);
    int32_t word;
    while (reader.get_long(word)) words.push_back((uint32_t)word);
    load_program(words);
    return true;
}

void ENEMYVM::tick(GAME* game, int budget) {
    for (int done = 0; done < budget; ++done) {
        if (ip >= program.size()) return;
        uint32_t w = program[ip];
        ip = (uint16_t)(ip + 1);
        unsigned char opcode = (unsigned char)(w >> 24);
        const unsigned char operands[3] = {(unsigned char)(w >> 16), (unsigned char)(w >> 8), (unsigned char)w};
        execute_command(game, opcode, operands);
        if (opcode == OP_YIELD) return;
    }
}

void ENEMYVM::execute_command(GAME* game, unsigned char opcode, const unsigned char* operands) {
    const unsigned char a = operands[0], b = operands[1], c = operands[2];
    const uint16_t imm = (uint16_t)(b * 256 + c);
    int32_t& ra = regs[a];
    const uint32_t ua = (uint32_t)ra, ub = (uint32_t)regs[b];

    switch (opcode) {
    case OP_MOVE_BLOCK: move_block(a, b, c, true); break;
    case OP_FILL_BLOCK: move_block(a, b, c, false); break;

    case OP_ADD: ra = wrap(ua + ub); break;
    case OP_ADD_IMM: ra = wrap(ua + imm); break;
    case OP_SUB: ra = wrap(ua - ub); break;
    case OP_SUB_IMM: ra = wrap(ua - imm); break;
    case OP_AND: ra = wrap(ua & ub); break;
    case OP_AND_IMM: ra = wrap(ua & imm); break;
    case OP_OR: ra = wrap(ua | ub); break;
    case OP_OR_IMM: ra = wrap(ua | imm); break;
    case OP_XOR: ra = wrap(ua ^ ub); break;
    case OP_XOR_IMM: ra = wrap(ua ^ imm); break;
    case OP_IS_ZERO: ra = ra == 0 ? 1 : 0; break;
    case OP_NOT: ra = wrap(~ua); break;

    case OP_MUL: ra = s16(wrap((uint32_t)lo16(regs[b]) * lo16(regs[c]))); break;
    case OP_MUL_UNSIGNED: ra = lo16(wrap((uint32_t)lo16(regs[b]) * lo16(regs[c]))); break;
    // By zero, the quotient is 0 and the remainder the dividend, so that
    // quotient * divisor + remainder is still the dividend.
    case OP_DIV: {
        int divisor = s16(regs[c]);
        ra = divisor == 0 ? 0 : s16(s16(regs[b]) / divisor);
        break;
    }
    case OP_DIV_UNSIGNED: {
        unsigned divisor = lo16(regs[c]);
        ra = divisor == 0 ? 0 : (int32_t)(lo16(regs[b]) / divisor);
        break;
    }
    case OP_REM: {
        int divisor = s16(regs[c]);
        ra = divisor == 0 ? s16(regs[b]) : s16(s16(regs[b]) % divisor);
        break;
    }
    case OP_REM_UNSIGNED: {
        unsigned divisor = lo16(regs[c]);
        ra = divisor == 0 ? s16(regs[b]) : s16((int32_t)(lo16(regs[b]) % divisor));
        break;
    }

    case OP_IN: ra = s16(read_port(game, lo16(regs[b]))); break;
    case OP_IN_IMM: ra = s16(read_port(game, imm)); break;
    case OP_OUT: write_port(game, lo16(ra), s16(regs[b])); break;
    case OP_OUT_IMM: write_port(game, lo16(ra), s16(imm)); break;

    case OP_TEST_ZERO: flag = ra == 0; break;
    case OP_ABOVE: flag = ua > ub; break;
    case OP_ABOVE_IMM: flag = ua > imm; break;
    case OP_BELOW: flag = ua < ub; break;
    case OP_BELOW_IMM: flag = ua < imm; break;
    case OP_EQUAL: flag = ua == ub; break;
    case OP_EQUAL_IMM: flag = ua == imm; break;

    case OP_JUMP_IF:
        if (flag) ip = imm;
        break;
    case OP_JUMP_UNLESS:
        if (!flag) ip = imm;
        break;
    case OP_JUMP: ip = imm; break;
    case OP_CALL:
        push_ip();
        ip = imm;
        break;
    case OP_RETURN: pop_ip(); break;

    case OP_SIN: set_half(a, fixed_14(std::sin(angle_of(get_half(b))))); break;
    case OP_COS: set_half(a, fixed_14(std::cos(angle_of(get_half(b))))); break;
    case OP_SQRT: set_half(a, fixed_root((int16_t)get_half(b))); break;

    default: break;  // OP_YIELD and unknown opcodes change nothing
    }
}

short ENEMYVM::read_port(GAME*, unsigned short) { return 0; }

void ENEMYVM::write_port(GAME*, unsigned short, short) {}

void ENEMYVM::push_ip() {
    if (call_stack.size() >= (size_t)MAX_CALL_DEPTH) call_stack.erase(call_stack.begin());
    call_stack.push_back(ip);
}

void ENEMYVM::pop_ip() {
    if (call_stack.empty()) return;
    ip = call_stack.back();
    call_stack.pop_back();
}

// H[k] is a 16-bit view of the first 128 registers: the low half of R[k/2]
// for even k, its high half for odd k.
uint16_t ENEMYVM::get_half(int k) const {
    uint32_t r = (uint32_t)regs[k / 2];
    return (uint16_t)(k % 2 ? r >> 16 : r);
}

void ENEMYVM::set_half(int k, uint16_t value) {
    uint32_t r = (uint32_t)regs[k / 2];
    r = k % 2 ? (r & 0x0000ffffu) | ((uint32_t)value << 16) : (r & 0xffff0000u) | value;
    regs[k / 2] = wrap(r);
}

// Copies (or fills) registers while the count in R[c] runs down to zero,
// leaving it at -1. Register numbers wrap from 255 to 0. A block is at most
// one lap of the registers: a count above 256, a negative count, or a count
// the block itself overwrites ends after 256 moves, so every instruction
// finishes.
void ENEMYVM::move_block(unsigned char a, unsigned char b, unsigned char c, bool advance_source) {
    for (int moved = 0;; ++moved) {
        int32_t x = regs[c];
        regs[c] = wrap((uint32_t)x - 1);
        if (x == 0 || moved == 256) return;
        regs[a] = regs[b];
        ++a;
        if (advance_source) ++b;
    }
}
