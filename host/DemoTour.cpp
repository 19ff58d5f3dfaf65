#include "host/DemoTour.h"

#include <sstream>

std::string DemoTour::script(const std::string& folder) {
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::ostringstream tour;
    tour << "wait 0.1\n"
         << "expect-scene LoadScene\n"
         << "shot " << dir << "01-loading.png\n"
         << "wait 0.3\n"
         << "shot " << dir << "02-loading-finish.png\n"
         << "wait 2.4\n"
         << "expect-scene HomePlaceholderScene\n"
         << "shot " << dir << "03-home.png\n"
         << "dump " << dir << "03-home.json\n"
         << "quit\n";
    return tour.str();
}
