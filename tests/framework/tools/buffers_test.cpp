/*
 * Checks buffers that map an index beyond their elements back onto them, and an orderer that
 * writes positions into elements. Expected strings spell out a whole walk, so one wrong index
 * shows up.
 */
#include <gmock/gmock.h>

#include "framework/tools/buffers.h"

using namespace Korvane;

namespace {

TEST(BuffersTest, TheTailRepeatsAfterTheHead) {
    SequentialBuffer<char> buffer({'a', 'b', 'c'}, {'x', 'y'});
    buffer.SetLength(2);
    // The head sets the smallest length: asking for 2 still gives 3.
    EXPECT_EQ(buffer.Length(), 3);

    buffer.SetLength(10);
    // Index 6 lands on tail slot (6 - 3) % 2 = 1, so 'y' becomes 'z' at indices 4, 6 and 8 too.
    buffer[6] = 'z';
    std::string letters, loops;
    for (const char letter : buffer) {
        loops += std::to_string(buffer.Loop(Count(letters)));
        letters += letter;
    }
    EXPECT_EQ(letters, "abcxzxzxzx");
    EXPECT_EQ(loops, "0000011223");
}

TEST(BuffersTest, AnIndexWithNoElementIsACheckedFailure) {
    const SequentialBuffer<int> headOnly(2);
    EXPECT_EQ(headOnly.Loop(5), 0);
    EXPECT_THROW(headOnly[2], CheckFailure);
    EXPECT_THROW(headOnly[-1], CheckFailure);
}

TEST(BuffersTest, AnOrdererNumbersItsElements) {
    struct Runner final : IOrderable {
        int Priority() const override { return priority; }
        void SetPriority(int value) override { priority = value; }
        std::string ToString() const { return FillIn("runner {0}", priority); }
        int priority = 9;
    } first, second;
    Orderer<Runner*>({&second, &first}).Initialize();
    EXPECT_EQ(CircularBuffer<Runner*>({&first, nullptr, &second}).ToString(), "0: runner 1\n\n2: runner 0\n");
}

}  // namespace
