// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_ENEMYVM_H
#define QUAX_ACTORS_ENEMYVM_H

#include <cstdint>
#include <vector>

class ACTOR;
class GAME;

// The small machine that drives a scripted enemy: 256 registers, a flag set
// by comparisons, a call stack and numbered ports to the game. It runs a
// budget of instructions every tick from a program of 32-bit words (opcode,
// then the operand bytes a, b and c; b and c together are the immediate).
//
// Whatever a program holds, the machine stays inside itself and every
// instruction ends: operands are bytes and so always name a register, block
// moves stop after one lap of the registers, division by zero answers 0
// (remainder: the dividend), the call stack keeps only the newest return
// addresses, a return with nothing to return to does nothing, the square
// root of a negative number is 0, and a jump past the end stops the program.
class ENEMYVM {
public:
    // Longest program: ip is 16 bits; a file's words beyond these are ignored.
    static constexpr int MAX_PROGRAM = 65536;
    // Deepest nesting of calls; a deeper call forgets the oldest return address.
    static constexpr int MAX_CALL_DEPTH = 256;

    int32_t regs[256];
    std::vector<uint32_t> program;
    uint16_t ip;
    std::vector<uint16_t> call_stack;
    ACTOR* actor;  // not owned
    bool flag;

    explicit ENEMYVM(ACTOR* a);
    virtual ~ENEMYVM() = default;

    // The program becomes a copy of the words (at most MAX_PROGRAM of them,
    // each cut to 32 bits) and runs from its first instruction. Registers,
    // call stack and flag stay as they are.
    void load_program(const unsigned long* words, int n);
    void load_program(std::vector<unsigned long> words);

    // Reads a program file of 32-bit big-endian words. A file that cannot be
    // opened or read, or is no regular file, leaves the machine as it was
    // (false); an incomplete last word is no instruction and is ignored.
    bool load_program_file(const char* filename);

    // Runs up to `budget` instructions: fewer when the program yields
    // (opcode 6) or has run past its end.
    void tick(GAME* game, int budget);
    void execute_command(GAME* game, unsigned char opcode, const unsigned char* operands);

    // The machine's window on the game. No port means anything yet: reads
    // answer 0 and writes are dropped.
    virtual short read_port(GAME* game, unsigned short port);
    virtual void write_port(GAME* game, unsigned short port, short value);

    void push_ip();
    void pop_ip();

private:
    uint16_t get_half(int k) const;
    void set_half(int k, uint16_t value);
    void move_block(unsigned char a, unsigned char b, unsigned char c, bool advance_source);
};

#endif
