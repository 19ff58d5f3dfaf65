#include "host/StartModes.h"

#include <map>

#include "shell/HomePlaceholderScene.h"
#include "shell/LoadScene.h"

namespace {

const std::map<std::string, StartModes::SceneFactory>& factories() {
    static const std::map<std::string, StartModes::SceneFactory> modes = {
        {"loading", LoadScene::createScene},
        {"home", HomePlaceholderScene::createScene},
    };
    return modes;
}

}  // namespace

StartModes::SceneFactory StartModes::find(const std::string& mode) {
    const auto found = factories().find(mode);
    return found == factories().end() ? SceneFactory() : found->second;
}

std::vector<std::string> StartModes::names() {
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories())
        all.push_back(name);
    return all;
}
