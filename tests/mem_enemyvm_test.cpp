// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy machine: every instruction, the budget, yields, calls, the
// 16-bit views, bad programs that must neither hang nor crash, and the
// program file.
#include <sys/stat.h>

#include <climits>
#include <utility>

#include "actors/enemyvm.h"
#include "test_support.h"

namespace {

using Regs = std::vector<std::pair<int, int32_t>>;
using Bytes = std::vector<unsigned char>;

// The opcode is in the top byte, then a, b and c: W(17, 2, 0, 1) is 0x11020001. Nothing is masked,
// so each argument has to be within 0 to 255 or it spills into its neighbours.
uint32_t W(int op, int a, int b, int c) {
    return (uint32_t)op << 24 | (uint32_t)a << 16 | (uint32_t)b << 8 | (uint32_t)c;
}
// The immediate is split over b and c, high byte first: 258 gives b = 1 and c = 2. It has to be
// within 0 to 0xffff.
uint32_t WI(int op, int a, int imm) { return W(op, a, imm >> 8, imm & 0xff); }

// The machine takes its words as unsigned long, which may be wider than 32 bits. Programs given
// through this helper therefore never have extra high bits; the test of cut words calls
// load_program directly.
void load(ENEMYVM& vm, const std::vector<uint32_t>& words) {
    vm.load_program(std::vector<unsigned long>(words.begin(), words.end()));
}

struct Case {
    const char* what;
    // Pairs of register number and value. Registers not named start at 0.
    Regs before;
    std::vector<uint32_t> program;
    Regs after;  // registers that change; every other register must keep its value
    bool flag;
    // Where ip stands after the last tick, counted in instructions and not in bytes. After a
    // program of one instruction without a jump it is 1.
    int ip;
    // Instructions allowed in each tick. The loop of an add and a jump runs 166 / 2 = 83 times on
    // the default; with 7 it makes 4 adds and 3 jumps and stops with ip at 1, before the next
    // jump.
    int budget = 166;
    // With the yield program, tick 1 adds and yields, and ticks 2 and 3 each jump back, add and
    // yield, which leaves R[0] at 3 after three ticks.
    int ticks = 1;
    // The rows are filled by position, so one that sets this has to spell out the budget and the
    // ticks as well. Comparisons expected to be false start with the flag set, to show that the
    // instruction clears it.
    bool flag_before = false;
};

// Some of the results worked out. Multiplying 0x10003 by -2 uses the low halves, 3 and -2, and
// gives -6; 200 * 200 = 40000 reads as -25536 in signed 16 bits. For sine and cosine a full circle
// is 65536 and a result of 1 is 16384, so the sine of 16384 is 16384. A root comes out times 256:
// the root of 4 is 2 * 256 = 512. A view changes half a register: writing 0x4000 to H[1] turns
// R[0] from 0x1234 into 0x40001234.
const Case cases[] = {
    // Encoding: opcode, a, b, c; b and c are the immediate.
    {"add immediate to R[a]", {{2, 41}}, {W(17, 2, 0, 1)}, {{2, 42}}, false, 1},
    {"add register ignores c", {{3, 10}, {4, 5}, {5, 100}}, {W(16, 3, 4, 5)}, {{3, 15}}, false, 1},
    {"add wraps", {{3, INT_MAX}, {4, 1}}, {W(16, 3, 4, 0)}, {{3, INT_MIN}}, false, 1},
    {"immediate is unsigned 16 bits", {}, {WI(17, 0, 0xffff)}, {{0, 65535}}, false, 1},
    {"subtract register", {{0, 5}, {1, 7}}, {W(18, 0, 1, 0)}, {{0, -2}}, false, 1},
    {"subtract immediate wraps", {{0, INT_MIN}}, {WI(19, 0, 1)}, {{0, INT_MAX}}, false, 1},
    {"and register", {{0, 0x0ff0}, {1, 0x00ff}}, {W(20, 0, 1, 0)}, {{0, 0x00f0}}, false, 1},
    {"and immediate clears the high half", {{0, -1}}, {WI(21, 0, 0x00f0)}, {{0, 0xf0}}, false, 1},
    {"or register", {{0, 0x0f00}, {1, 0x00f0}}, {W(22, 0, 1, 0)}, {{0, 0x0ff0}}, false, 1},
    {"or immediate", {{0, INT_MIN}}, {WI(23, 0, 0x8001)}, {{0, INT_MIN | 0x8001}}, false, 1},
    {"xor register", {{0, 0xff}, {1, 0x0f}}, {W(24, 0, 1, 0)}, {{0, 0xf0}}, false, 1},
    {"xor immediate", {{0, -1}}, {WI(25, 0, 0xffff)}, {{0, (int32_t)0xffff0000}}, false, 1},
    {"logical not of 0", {}, {W(26, 7, 0, 0)}, {{7, 1}}, false, 1},
    {"logical not of a negative", {{7, -3}}, {W(26, 7, 0, 0)}, {{7, 0}}, false, 1},
    {"bitwise not", {}, {W(27, 7, 0, 0)}, {{7, -1}}, false, 1},

    // Multiplication and division work on the low 16 bits.
    {"multiply low halves, signed result", {{1, 0x10003}, {2, -2}}, {W(32, 0, 1, 2)}, {{0, -6}}, false, 1},
    {"multiply overflowing 16 bits", {{1, 200}, {2, 200}}, {W(32, 0, 1, 2)}, {{0, -25536}}, false, 1},
    {"multiply 65535 by 65535", {{1, -1}, {2, -1}}, {W(32, 0, 1, 2)}, {{0, 1}}, false, 1},
    {"multiply unsigned result", {{1, 200}, {2, 200}}, {W(33, 0, 1, 2)}, {{0, 40000}}, false, 1},
    {"divide truncates toward zero", {{1, -7}, {2, 2}}, {W(34, 0, 1, 2)}, {{0, -3}}, false, 1},
    {"divide reads 16 bits", {{1, 0x10007}, {2, 0x20002}}, {W(34, 0, 1, 2)}, {{0, 3}}, false, 1},
    {"divide -32768 by -1", {{1, -32768}, {2, -1}}, {W(34, 0, 1, 2)}, {{0, -32768}}, false, 1},
    {"divide by zero gives 0", {{0, 9}, {1, 5}}, {W(34, 0, 1, 2)}, {{0, 0}}, false, 1},
    {"unsigned divide", {{1, -1}, {2, 2}}, {W(35, 0, 1, 2)}, {{0, 32767}}, false, 1},
    {"unsigned divide stays positive", {{1, -1}, {2, 1}}, {W(35, 0, 1, 2)}, {{0, 65535}}, false, 1},
    {"unsigned divide by zero gives 0", {{0, 9}, {1, 5}}, {W(35, 0, 1, 2)}, {{0, 0}}, false, 1},
    {"remainder keeps the dividend's sign", {{1, -7}, {2, 2}}, {W(36, 0, 1, 2)}, {{0, -1}}, false, 1},
    {"remainder of a negative divisor", {{1, 7}, {2, -2}}, {W(36, 0, 1, 2)}, {{0, 1}}, false, 1},
    {"remainder by zero gives the dividend", {{1, -7}}, {W(36, 0, 1, 2)}, {{0, -7}}, false, 1},
    {"unsigned remainder read as signed", {{1, 50000}, {2, 60000}}, {W(37, 0, 1, 2)}, {{0, -15536}}, false, 1},
    {"unsigned remainder by zero", {{1, 50000}}, {W(37, 0, 1, 2)}, {{0, -15536}}, false, 1},

    // The ports answer 0.
    {"read port by register", {{0, 5}, {1, 3}}, {W(48, 0, 1, 0)}, {{0, 0}}, false, 1},
    {"read port by immediate", {{0, 5}}, {WI(49, 0, 3)}, {{0, 0}}, false, 1},

    // Comparisons: the ordering ones are unsigned.
    {"zero test true", {}, {W(64, 0, 0, 0)}, {}, true, 1},
    {"zero test false", {{0, 1}}, {W(64, 0, 0, 0)}, {}, false, 1, 166, 1, true},
    {"above is unsigned", {{0, -1}, {1, 1}}, {W(66, 0, 1, 0)}, {}, true, 1},
    {"above immediate equal is false", {{0, 300}}, {W(67, 0, 1, 44)}, {}, false, 1, 166, 1, true},
    {"above immediate smaller is true", {{0, 300}}, {W(67, 0, 1, 43)}, {}, true, 1},
    {"below is unsigned", {{0, 1}, {1, -1}}, {W(68, 0, 1, 0)}, {}, true, 1},
    {"below immediate of a negative", {{0, -1}}, {WI(69, 0, 5)}, {}, false, 1, 166, 1, true},
    {"equal registers", {{0, -4}, {1, -4}}, {W(70, 0, 1, 0)}, {}, true, 1},
    {"equal immediate is not sign-extended", {{0, -1}}, {WI(71, 0, 0xffff)}, {}, false, 1, 166, 1, true},
    {"equal immediate", {{0, 65535}}, {WI(71, 0, 0xffff)}, {}, true, 1},

    // Control: jumps, calls, returns, yield, the budget.
    {"jump if flag", {}, {WI(72, 0, 258)}, {}, true, 258, 1, 1, true},
    {"no jump without flag", {}, {WI(72, 0, 258)}, {}, false, 1, 1},
    {"jump unless flag", {}, {WI(73, 0, 258)}, {}, false, 258, 1},
    {"no jump unless with flag", {}, {WI(73, 0, 258)}, {}, true, 1, 1, 1, true},
    {"jump past the end stops for good", {}, {WI(74, 0, 9), WI(17, 0, 1)}, {}, false, 9, 166, 3},
    {"call and return", {}, {WI(75, 0, 2), W(6, 0, 0, 0), WI(17, 0, 1), W(76, 0, 0, 0)}, {{0, 1}}, false, 2},
    {"return with an empty stack goes on", {}, {W(76, 0, 0, 0), WI(17, 0, 1)}, {{0, 1}}, false, 2},
    {"yield ends the tick", {}, {W(6, 0, 0, 0), WI(17, 0, 1)}, {}, false, 1},
    {"yield once per tick", {}, {WI(17, 0, 1), W(6, 0, 0, 0), WI(74, 0, 0)}, {{0, 3}}, false, 2, 166, 3},
    {"busy loop runs the whole budget", {}, {WI(17, 0, 1), WI(74, 0, 0)}, {{0, 83}}, false, 0},
    {"budget stops mid-loop", {}, {WI(17, 0, 1), WI(74, 0, 0)}, {{0, 4}}, false, 1, 7},
    {"budget of zero", {}, {WI(17, 0, 1)}, {}, false, 0, 0},
    {"negative budget", {}, {WI(17, 0, 1)}, {}, false, 0, -5},
    {"program ends before the budget", {}, {WI(17, 0, 1), WI(17, 0, 1), WI(17, 0, 1)}, {{0, 3}}, false, 3, 166, 5},
    {"unknown opcodes do nothing", {{0, 1}}, {W(0, 0, 0, 0), W(98, 0, 1, 2), W(255, 0, 0, 1)}, {}, false, 3},

    // Blocks: a and b wrap from 255 to 0, R[c] ends at -1.
    {"copy three",
     {{10, 7}, {11, 8}, {12, 9}, {30, 3}},
     {W(4, 20, 10, 30)},
     {{20, 7}, {21, 8}, {22, 9}, {30, -1}},
     false,
     1},
    {"copy none", {{10, 7}}, {W(4, 20, 10, 30)}, {{30, -1}}, false, 1},
    {"copy wraps",
     {{10, 7}, {11, 8}, {12, 9}, {30, 3}},
     {W(4, 254, 10, 30)},
     {{254, 7}, {255, 8}, {0, 9}, {30, -1}},
     false,
     1},
    {"fill three", {{10, 7}, {11, 8}, {30, 3}}, {W(5, 20, 10, 30)}, {{20, 7}, {21, 7}, {22, 7}, {30, -1}}, false, 1},

    // The 16-bit views: H[2k] is the low half of R[k], H[2k+1] its high half.
    {"sine of a quarter circle", {{0, 0x1234}, {1, 16384}}, {W(96, 1, 2, 0)}, {{0, 0x40001234}}, false, 1},
    {"sine of 0", {{0, -1}}, {W(96, 0, 2, 0)}, {{0, (int32_t)0xffff0000}}, false, 1},
    {"sine reads the angle unsigned", {{0, 0x7fff0000}, {1, 49152}}, {W(96, 0, 2, 0)}, {{0, 0x7fffc000}}, false, 1},
    {"sine rounds with single-precision pi", {{1, 10076}}, {W(96, 0, 2, 0)}, {{0, 13478}}, false, 1},
    {"sine of a high half", {{1, 16384 << 16}}, {W(96, 0, 3, 0)}, {{0, 16384}}, false, 1},
    {"cosine of 0", {}, {W(97, 0, 2, 0)}, {{0, 16384}}, false, 1},
    {"cosine of a half circle", {{1, 32768}}, {W(97, 0, 2, 0)}, {{0, 0xc000}}, false, 1},
    {"cosine of a quarter circle", {{0, 7}, {1, 16384}}, {W(97, 0, 2, 0)}, {{0, 0}}, false, 1},
    {"root of 4", {{1, 4}}, {W(99, 0, 2, 0)}, {{0, 512}}, false, 1},
    {"root of the largest", {{1, 32767}}, {W(99, 0, 2, 0)}, {{0, 46340}}, false, 1},
    {"root of a negative is 0", {{0, 99}, {1, 0xfffc}}, {W(99, 0, 2, 0)}, {{0, 0}}, false, 1},
    {"halves reach only the first 128 registers",
     {{127, 4 << 16}, {128, 9}},
     {W(99, 254, 255, 0)},
     {{127, 4 << 16 | 512}},
     false,
     1},
};

TEST(EnemyVm, Instructions) {
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        ENEMYVM vm(nullptr);
        for (auto [r, v] : t.before) vm.regs[r] = v;
        // Registers and flag are set before the program is loaded, which relies on loading leaving
        // them alone, as LoadingRestartsButKeepsTheState checks.
        vm.flag = t.flag_before;
        load(vm, t.program);
        for (int i = 0; i < t.ticks; ++i) vm.tick(nullptr, t.budget);

        // The expected registers are built from zero, then `before`, then `after`, in that order
        // so that a changed value replaces the starting one. Comparing all 256 also catches a
        // write to a register that the instruction should not touch.
        int32_t expected[256] = {0};
        for (auto [r, v] : t.before) expected[r] = v;
        for (auto [r, v] : t.after) expected[r] = v;
        for (int r = 0; r < 256; ++r) EXPECT_EQ(vm.regs[r], expected[r]) << "R[" << r << "]";
        EXPECT_EQ(vm.flag, t.flag);
        EXPECT_EQ(vm.ip, t.ip);
    }
}

TEST(EnemyVm, EveryBlockEndsAfterOneLap) {
    // A count of -1 would run for four billion moves.
    ENEMYVM fill(nullptr);
    fill.regs[200] = 5;
    fill.regs[0] = -1;
    // Fills from R[1] on with R[200], counting in R[0]. One lap is 256 moves.
    load(fill, {W(5, 1, 200, 0)});
    fill.tick(nullptr, 1);
    EXPECT_EQ(fill.ip, 1);
    for (int r = 1; r < 256; ++r) EXPECT_EQ(fill.regs[r], 5) << r;
    // The last move of the lap wraps to R[0] and puts 5 into the count itself; the closing
    // decrement leaves 4.
    EXPECT_EQ(fill.regs[0], 4);

    // The fill rewrites its own count with 1000 on every lap: it would never end.
    ENEMYVM refill(nullptr);
    refill.regs[1] = 1000;
    refill.regs[2] = 300;
    // Fills from R[0] on with R[1], counting in R[2].
    load(refill, {W(5, 0, 1, 2)});
    refill.tick(nullptr, 1);
    EXPECT_EQ(refill.ip, 1);
    // The third move writes 1000 over the count. The lap has 253 moves left, each taking one off,
    // and the closing decrement takes one more: 1000 - 253 - 1 = 746.
    EXPECT_EQ(refill.regs[2], 746);
    EXPECT_EQ(refill.regs[255], 1000);

    // Found by fuzzing: a fill whose count is also its source, called again
    // after the first run has left the count at -1.
    ENEMYVM self(nullptr);
    load(self, {W(5, 1, 0, 0), W(0, 0, 0, 0), W(0, 0x68, 0x63, 0), WI(75, 0, 0)});
    // The first four instructions are the fill, which finds a count of 0 and leaves it at -1, two
    // that do nothing, and the call back to 0. The fifth is the fill again, now starting from -1.
    self.tick(nullptr, 5);
    EXPECT_EQ(self.ip, 1);
    // The count goes down before each move and is also what is copied, so R[1] gets -2, R[2] gets
    // -3 and R[255] gets -256. The 256th move, onto R[0] itself, happens at -257, and the closing
    // decrement gives -258.
    EXPECT_EQ(self.regs[0], -258);
    for (int r = 1; r < 256; ++r) EXPECT_EQ(self.regs[r], -(r + 1)) << r;
    // Nothing is compared here: it is enough that these ticks come to an end.
    for (int i = 0; i < 300; ++i) self.tick(nullptr, 166);
}

TEST(EnemyVm, CallStackKeepsTheNewestReturns) {
    ENEMYVM vm(nullptr);
    // Pushes 0 to 299 as return addresses, more than the stack holds, so the oldest must be
    // dropped from the front.
    for (int i = 0; i < 300; ++i) {
        vm.ip = (uint16_t)i;
        vm.push_ip();
    }
    ASSERT_EQ(vm.call_stack.size(), (size_t)ENEMYVM::MAX_CALL_DEPTH);
    // The oldest address still kept. With a depth of 100, for example, it would be 200.
    EXPECT_EQ(vm.call_stack.front(), 300 - ENEMYVM::MAX_CALL_DEPTH);
    vm.pop_ip();
    EXPECT_EQ(vm.ip, 299);

    // Endless recursion stays within the same depth, tick after tick.
    ENEMYVM recursion(nullptr);
    // An instruction that calls itself: each of the 166 steps of a tick pushes an address and none
    // is ever taken off.
    load(recursion, {WI(75, 0, 0)});
    for (int i = 0; i < 10; ++i) recursion.tick(nullptr, 166);
    EXPECT_EQ(recursion.call_stack.size(), (size_t)ENEMYVM::MAX_CALL_DEPTH);
}

TEST(EnemyVm, LoadingRestartsButKeepsTheState) {
    ENEMYVM vm(nullptr);
    // Sets R[0] to 5, sets the flag because R[1] is 0, and calls the yield at 3. The call pushes
    // 3, the address after itself, and as nothing returns, that entry is still on the stack when
    // the tick ends with ip at 4.
    load(vm, {WI(17, 0, 5), W(64, 1, 0, 0), WI(75, 0, 3), W(6, 0, 0, 0)});
    vm.tick(nullptr, 166);
    ASSERT_EQ(vm.ip, 4);
    load(vm, {WI(17, 0, 1)});
    EXPECT_EQ(vm.ip, 0);
    EXPECT_EQ(vm.regs[0], 5);
    EXPECT_TRUE(vm.flag);
    EXPECT_EQ(vm.call_stack, std::vector<uint16_t>{3});

    // Words are cut to 32 bits and to the longest program ip can reach.
    std::vector<unsigned long> words(ENEMYVM::MAX_PROGRAM + 10, 0);
    // The low 32 bits are 0x11020001, which adds 1 to R[2]; the digits above them have to be
    // dropped.
    words.front() = 0x1234511020001ul;
    words[ENEMYVM::MAX_PROGRAM - 1] = WI(17, 0, 1);
    vm.load_program(words);
    EXPECT_EQ(vm.program.size(), (size_t)ENEMYVM::MAX_PROGRAM);
    EXPECT_EQ(vm.program.front(), 0x11020001u);
    // The last instruction of a full program is followed by the first.
    vm.ip = ENEMYVM::MAX_PROGRAM - 1;
    vm.tick(nullptr, 2);
    EXPECT_EQ(vm.ip, 1);
    EXPECT_EQ(vm.regs[0], 6);
    EXPECT_EQ(vm.regs[2], 1);
}

// A machine that records what the program says to its ports.
class PORT_LOG_VM : public ENEMYVM {
public:
    PORT_LOG_VM() : ENEMYVM(nullptr) {}
    std::vector<std::pair<unsigned short, short>> writes;
    std::vector<unsigned short> reads;
    // Answers with the lowest 16-bit value, -32768, so that a register showing 32768 instead would
    // reveal a missing sign extension.
    short read_port(GAME*, unsigned short port) override {
        reads.push_back(port);
        return (short)0x8000;
    }
    void write_port(GAME*, unsigned short port, short value) override { writes.push_back({port, value}); }
};

TEST(EnemyVm, PortsSeeSixteenBitValues) {
    PORT_LOG_VM vm;
    // Both registers hold more than 16 bits. As a port, 0x12345 has to arrive as 0x2345, and as a
    // value, 0x18000 has to arrive as 0x8000, which is -32768.
    vm.regs[0] = 0x12345;
    vm.regs[1] = 0x18000;
    // Two writes to the port in R[0], one of R[1] and one of the immediate 0xffff, which arrives
    // as -1. Then two reads, from the port in R[0] into R[2] and from port 0xfffe into R[3].
    load(vm, {W(50, 0, 1, 0), WI(51, 0, 0xffff), W(48, 2, 0, 0), WI(49, 3, 0xfffe)});
    vm.tick(nullptr, 166);
    using Write = std::pair<unsigned short, short>;
    EXPECT_EQ(vm.writes, (std::vector<Write>{{0x2345, -32768}, {0x2345, -1}}));
    EXPECT_EQ(vm.reads, (std::vector<unsigned short>{0x2345, 0xfffe}));
    EXPECT_EQ(vm.regs[2], -32768);
    EXPECT_EQ(vm.regs[3], -32768);
}

TEST(EnemyVmFile, ReadsBigEndianWords) {
    use_allegro_memory();
    TEMP_DIR dir;
    struct FileCase {
        const char* what;
        Bytes bytes;
        std::vector<uint32_t> program;
    };
    const FileCase files[] = {
        {"two words", {17, 2, 0, 1, 6, 0, 0, 0}, {0x11020001, 0x06000000}},
        {"incomplete last word is dropped", {17, 2, 0, 1, 6, 0}, {0x11020001}},
        {"shorter than a word", {17, 2, 0}, {}},
        {"empty", {}, {}},
    };
    for (const FileCase& t : files) {
        SCOPED_TRACE(t.what);
        write_bytes("enemy.ai", t.bytes);
        ENEMYVM vm(nullptr);
        // An older program and an ip in its middle make sure that the file replaces the one and
        // resets the other, even when it holds no complete word.
        load(vm, {1, 2, 3});
        vm.ip = 2;
        // A file without a complete word still counts as loaded and leaves an empty program,
        // unlike a file that cannot be read.
        EXPECT_TRUE(vm.load_program_file("enemy.ai"));
        EXPECT_EQ(vm.program, t.program);
        EXPECT_EQ(vm.ip, 0);
        // Running the result checks that an empty program gets through a tick too.
        vm.tick(nullptr, 166);
    }
}

TEST(EnemyVmFile, UnreadableFileKeepsTheProgram) {
    use_allegro_memory();
    TEMP_DIR dir;
    // A directory has a name that exists but no contents to read, so it takes another way to
    // failure than a missing file.
    mkdir("folder.ai", 0755);
    for (const char* name : {"missing.ai", "folder.ai"}) {
        SCOPED_TRACE(name);
        ENEMYVM vm(nullptr);
        load(vm, {WI(17, 0, 1), W(6, 0, 0, 0)});
        // The tick adds, yields and leaves ip at 2, so a failed load that restarted the machine
        // would show below.
        vm.tick(nullptr, 166);
        EXPECT_FALSE(vm.load_program_file(name));
        EXPECT_EQ(vm.program.size(), 2u);
        EXPECT_EQ(vm.ip, 2);
    }
}

TEST(EnemyVmFile, LongFileIsCutToTheLongestProgram) {
    use_allegro_memory();
    TEMP_DIR dir;
    // Three words more than a program may have.
    Bytes bytes((ENEMYVM::MAX_PROGRAM + 3) * 4, 0);
    bytes[0] = 17;
    // Marks the very last word of the file, which lies past the limit. If the reading kept the end
    // of the file instead of its beginning, back() would not be 0.
    bytes[bytes.size() - 4] = 17;
    write_bytes("long.ai", bytes);
    ENEMYVM vm(nullptr);
    ASSERT_TRUE(vm.load_program_file("long.ai"));
    EXPECT_EQ(vm.program.size(), (size_t)ENEMYVM::MAX_PROGRAM);
    EXPECT_EQ(vm.program.front(), 0x11000000u);
    EXPECT_EQ(vm.program.back(), 0u);
}

}  // namespace
