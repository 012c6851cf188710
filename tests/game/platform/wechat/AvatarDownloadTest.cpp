#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <httplib.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "game/platform/android/RecordingHost.h"
#include "game/platform/wechat/WeChatContral.h"
#include "support/TempDir.h"
#include "support/GameTest.h"

namespace {

// A 3 × 2 PNG, written to a real file: red top-left pixel, blue bottom-left, the rest white.
std::string MakePng(const std::filesystem::path& file) {
  // RGBA32 means bytes in the order red, green, blue, alpha on any byte order, so the indexes
  // below hold everywhere.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_NE(s, nullptr);
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Rows are stepped by pitch, which may be larger than the 3 * 4 = 12 bytes of pixels.
      uint8_t* p = px + y * s->pitch + x * 4;
      p[0] = p[1] = p[2] = p[3] = 255;
    }
  }
  uint8_t* topLeft = px;
  // Clearing green and blue turns opaque white into red; clearing red and green further down
  // leaves blue.
  topLeft[1] = topLeft[2] = 0;
  uint8_t* bottomLeft = px + s->pitch;
  bottomLeft[0] = bottomLeft[1] = 0;
  EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class AvatarDownload : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Log::ClearHistory();
    png_ = MakePng(dir_ / "avatar.png");
    server_.Get("/avatar.png", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(png_, "image/png");
    });
    server_.Get("/broken.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("\x89PNG not really", "image/png");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  void TearDown() override {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Steps frames until every request has come back and been handled.
  static void PumpReplies() {
    for (int i = 0; i < 20000; ++i) {
      if (engine::HttpClient::InFlight() == 0 && engine::MainThreadQueue::Pending() == 0) return;
      engine::World::Get().Frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "replies never came back";
  }

  // Declared ahead of dir_, which is initialised from it.
  testing_support::TempDir temp_{"nm-avatar"};
  std::filesystem::path dir_ = temp_.path();
  std::string png_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(AvatarDownload, LoginAvatarBecomesASpriteAndFailuresChangeNothing) {
  game::RecordingHost& host = game::RecordingHost::Install();
  game::WeChatContral& wx = game::WeChatContral::Instance();
  wx.Init();
  int told = 0;
  wx.UserUrl_sprite.Subscribe([&](const std::shared_ptr<engine::Sprite>&) { ++told; });

  wx.Login(nullptr);
  // The reply joins its fields with '#', and the middle one is the avatar address.
  host.WeChatSucceed("Tom#" + Url("/avatar.png") + "#1");
  PumpReplies();
  std::shared_ptr<engine::Sprite> sprite = wx.UserUrl_sprite.Get();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->texture, nullptr);
  EXPECT_EQ(sprite->texture->width(), 3);
  EXPECT_EQ(sprite->texture->height(), 2);
  EXPECT_EQ(sprite->rect, engine::Vec4(0, 0, 3, 2));
  EXPECT_EQ(sprite->pivot, engine::Vec2(0, 0));
  const auto& px = sprite->texture->pixels();  // row 0 is the top
  EXPECT_EQ((std::array<int, 4>{px[0], px[1], px[2], px[3]}), (std::array<int, 4>{255, 0, 0, 255}));
  // Three pixels of four bytes make a row, so byte 12 starts the second one, the blue pixel.
  EXPECT_EQ((std::array<int, 4>{px[12], px[13], px[14], px[15]}), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_TRUE(engine::Log::Contains("头像地址发生改动"));
  EXPECT_TRUE(engine::Log::Contains("加载头像成功"));
  EXPECT_EQ(told, 1);

  // No handler exists for the first path, so the server answers 404; the second arrives but does
  // not decode. Both must keep the same sprite pointer and leave told at 1.
  for (const char* path : {"/missing.png", "/broken.png"}) {
    wx.UserUrl.Set(Url(path));
    PumpReplies();
    EXPECT_EQ(wx.UserUrl_sprite.Get(), sprite) << path;
  }
  EXPECT_EQ(told, 1);
}

}  // namespace
