"""A layer includes only the layers that CMakeLists.txt lets it use, and only the engine draws.

A feature's "don't ask again" choices (`state/<Feature>Choices.h`) are included by source files only: a header that
brought them in would rebuild every file that includes it whenever a feature adds a choice."""
import re

from sources import finish, layers, sources

# These layers stand on the shell, which stands on the engine, yet must work with no screen.
WITHOUT_ENGINE = ("channel", "state")
WITH_SDL = ("engine",)
FEATURE_CHOICES = re.compile(r'^#include "game/state/\w+Choices\.h"', re.M)


def read_layers():
    """Maps a layer's name to its folder and to the names of all layers that it may include."""
    folders, reach = layers()
    for name in WITHOUT_ENGINE:
        reach[name].discard("engine")
    return folders, reach


def problems():
    folders, reach = read_layers()

    def layer_of(*paths):
        return next((name for name, folder in folders.items() if any(p.startswith(folder) for p in paths)), None)

    for path, text in sources("src", "converter", "sandbox"):
        layer = layer_of(path)
        if layer is None:
            yield f"{path}: lies in no layer"
            continue
        for header in re.findall(r'^#include "(.+)"', text, re.M):
            if layer_of(header, "src/" + header) not in reach[layer]:
                yield f'{path}: the layer {layer} may not include "{header}"'
        if layer not in WITH_SDL and re.search(r"^#include <SDL", text, re.M):
            yield f"{path}: only the engine uses SDL"
        if path.endswith(".h") and FEATURE_CHOICES.search(text):
            yield f"{path}: a feature's choices are included by the source files that ask, never by a header"


finish(problems())
