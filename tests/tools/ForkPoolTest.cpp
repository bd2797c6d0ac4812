// ForkPool: every index answered exactly once, from worker processes, and the work of a worker that
// dies reported as lost instead of hanging or vanishing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>

#include "tools/content/detail/ForkPool.h"

namespace Halvex::ContentTool::detail {
namespace {

TEST(ForkPool, AnswersEveryIndexOnce) {
    for (size_t workers : {1u, 3u}) {
        std::map<size_t, std::string> answers;
        ForkPool::Run(
            7, workers,
            [](size_t i) { return std::to_string(i * i) + " from " + std::to_string(::getpid()); },
            [&](size_t i, const std::string& a) {
                EXPECT_TRUE(answers.emplace(i, a).second) << "index " << i << " twice";
            },
            [](size_t i, const std::string& why) { ADD_FAILURE() << "index " << i << " lost: " << why; });
        ASSERT_EQ(answers.size(), 7u);
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(answers[i].substr(0, answers[i].find(' ')), std::to_string(i * i));
        const bool elsewhere = answers[0].find(" from " + std::to_string(::getpid())) == std::string::npos;
        EXPECT_EQ(elsewhere, workers > 1) << "several workers run in processes of their own";
    }
}

TEST(ForkPool, ReportsTheWorkOfAWorkerThatDies) {
    // Two workers: the first takes 0, 2, 4 and stops for good at 2.
    std::map<size_t, std::string> done, lost;
    ForkPool::Run(
        6, 2,
        [](size_t i) {
            if (i == 2) ::_exit(3);
            return std::string("ok");
        },
        [&](size_t i, const std::string& a) { done[i] = a; },
        [&](size_t i, const std::string& why) { lost[i] = why; });
    EXPECT_EQ(done.size(), 4u);
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_TRUE(lost.count(2) && lost.count(4));
    EXPECT_EQ(lost[2], "its worker stopped with status 3");
}

}  // namespace
}  // namespace Halvex::ContentTool::detail
