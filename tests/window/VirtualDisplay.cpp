#include "tests/window/VirtualDisplay.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace brindlemark {
namespace {

constexpr int kWidth = static_cast<int>(kStageRect.w), kHeight = static_cast<int>(kStageRect.h);

std::string whole(float number) {
    return std::to_string(static_cast<int>(number));
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    // The server finds a free display number, and writes it here when it is ready.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const auto [in, out] = ends;
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(out), "-screen", "0",
                                             whole(kWidth) + "x" + whole(kHeight) + "x24", "-fbdir",
                                             folder_.path(), "-nocursor", "-noreset"});
    close(out);
    std::string number;
    for (char digit = 0; read(in, &digit, 1) == 1 && digit != '\n';) number += digit;
    close(in);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    variable_ = "DISPLAY=:" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // In good order, so that it removes its socket.
    server_->close();
    server_->endsWell();
}

Bitmap VirtualDisplay::screen() const {
    Bitmap picture(kWidth, kHeight);
    // The server's file is a header and then the pixels, laid out like ours.
    const auto bytes = static_cast<std::streamsize>(picture.bytes());
    std::ifstream file(folder_.path() + "/Xvfb_screen0", std::ios::binary);
    file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(picture.row(0)), bytes);
    for (std::uint32_t& pixel : picture.pixels) pixel |= 0xff000000;
    return picture;
}

void VirtualDisplay::click(Point point) const {
    ChildProcess mouse({"xdotool", "mousemove", whole(point.x), whole(point.y), "click", "1"}, {variable_});
    if (!mouse.endsWell()) throw std::runtime_error("xdotool could not click");
}

}  // namespace brindlemark
