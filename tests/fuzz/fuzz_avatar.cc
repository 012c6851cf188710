// Avatar bytes as a download would bring them: the header check bounds what the decoder may allocate,
// and whatever decodes has the size its header promised.
#include "FuzzInput.h"
#include "engine/render/Texture.h"
#include "game/platform/wechat/AvatarDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  int w = 0, h = 0;
  std::string why;
  const bool header = game::AvatarDecoder::CheckHeader(bytes, &w, &h, &why);
  const game::AvatarDecoder::Decoded d = game::AvatarDecoder::DecodeTexture(bytes);
  if (d.texture) {
    if (!header) fuzz::Fail("decoded a picture whose header was refused");
    if (d.texture->width() != w || d.texture->height() != h) fuzz::Fail("decoded size differs from the header");
  } else if (d.error.empty()) {
    fuzz::Fail("refused without a reason");
  }
  return 0;
}
