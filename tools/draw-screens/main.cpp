// Plays the real game without a window, and draws every screen and panel into a folder of PNGs.
// Each tour runs as a test, so a scene that can no longer be reached says why, and spoils no other tour.
#include <filesystem>
#include <iostream>

#include "tools/draw-screens/Tours.h"

namespace brindlemark {
namespace {

constexpr const char* kUsage = R"(usage: draw-screens FOLDER [LANGUAGE [TOUR]]
       draw-screens --rehearse        reaches every scene, and draws none

LANGUAGE is english, arabic, german, japanese ... TOUR is the word after the first number of a picture's name.
)";

struct Request {
    std::string folder;  ///< empty for a rehearsal
    int language = kEnglish;
    std::string tour;  ///< empty for all
};

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

class TourRun : public testing::Test {
public:
    TourRun(const Request& request, Tour tour, int number)
        : request_(request), tour_(std::move(tour)), number_(number), visitor_(request.language) {}

    void TestBody() override {
        takeTour(tour_, visitor_, [this](const Scene& scene) { draw(scene); });
    }

private:
    void draw(const Scene& scene) {
        if (request_.folder.empty()) return;
        const std::string file = request_.folder + "/" + twoDigits(number_) + "-" + tour_.name + "-" +
                                 twoDigits(++pictures_) + "-" + scene.name + ".png";
        EXPECT_TRUE(visitor_.game.platform().savePng(file)) << "cannot write " << file;
    }

    const Request& request_;
    const Tour tour_;
    const int number_;
    Visitor visitor_;
    int pictures_ = 0;
};

std::optional<Request> readRequest(const std::vector<std::string>& arguments) {
    if (arguments == std::vector<std::string>{"--rehearse"}) return Request{};
    if (arguments.empty() || arguments.size() > 3 || arguments[0].starts_with('-')) return std::nullopt;
    const auto language = arguments.size() > 1 ? languageNumber(arguments[1]) : kEnglish;
    if (!language) return std::nullopt;
    return Request{arguments[0], *language, arguments.size() > 2 ? arguments[2] : ""};
}

/// Returns how many tours there are to run.
int registerTours(const Request& request) {
    int number = 0, wanted = 0;
    for (const Tour& tour : everyTour()) {
        ++number;
        if (!request.tour.empty() && request.tour != tour.name) continue;
        ++wanted;
        testing::RegisterTest("Tour", tour.name, nullptr, nullptr, __FILE__, __LINE__,
                              [&request, tour, number] { return new TourRun(request, tour, number); });
    }
    return wanted;
}

}  // namespace
}  // namespace brindlemark

int main(int count, char** arguments) {
    testing::InitGoogleTest();
    const auto request = brindlemark::readRequest({arguments + 1, arguments + count});
    if (!request || brindlemark::registerTours(*request) == 0) {
        std::cerr << brindlemark::kUsage;
        return 2;
    }
    std::error_code reportedByTheFirstPicture;
    std::filesystem::create_directories(request->folder, reportedByTheFirstPicture);
    return RUN_ALL_TESTS();
}
