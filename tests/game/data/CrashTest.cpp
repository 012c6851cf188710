#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "DataFixture.h"

// A child process saves in a tight loop and is killed at a random moment; whatever moment that was, the
// file left behind is one whole record, the old one or the new one.
TEST_F(DataTest, SaveKilledAtRandomMomentsLeavesOldOrNewRecord) {
  game::PlayerInfo a = game::StaticData::Instance().NewPlayerInfo();
  game::PlayerInfo b = a;
  b.Gold = 987654;
  b.DayList.assign(200, "12/31");  // a larger record, so a torn write would show
  const std::string textA = a.ToJson() + "\n";
  const std::string textB = b.ToJson() + "\n";
  ASSERT_TRUE(game::StaticData::SavePlayerInfo(SavePath(), a));

  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delayUs(0, 3000);
  int sawA = 0, sawB = 0;
  for (int round = 0; round < 200; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool flip = false;; flip = !flip) game::StaticData::SavePlayerInfo(SavePath(), flip ? a : b);
    }
    usleep(static_cast<useconds_t>(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string text = Read(SavePath());
    ASSERT_TRUE(text == textA || text == textB) << "round " << round << ": " << text.size() << " bytes";
    (text == textA ? sawA : sawB)++;
  }
  EXPECT_GT(sawA + sawB, 0);
}
