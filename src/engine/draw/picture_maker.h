#pragma once

#include "engine/draw/silhouette.h"
#include "engine/draw/texture.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// A picture's pixels as a renderer uploads them: made, and halved as often as it is shown smaller.
struct MadePicture {
    /// Never throws: a picture that cannot be made is one transparent pixel, and says why.
    static MadePicture make(const Texture& texture, int reduction);

    Texture texture;
    int reduction = 0;
    Bitmap pixels;
    Silhouette silhouette;
    std::string failure;      ///< empty when it was made
    double seconds = 0;       ///< spent making it
    bool wasMadeHere = true;  ///< on the thread that asked for it
};

/// Makes pictures on a thread of its own, one at a time, so that the main thread only uploads them. It is given only
/// textures that are `madeAnywhere`. All of its functions are for the main thread.
class PictureMaker {
public:
    using Wanted = std::pair<Texture, int>;  ///< a texture and its reduction

    PictureMaker();
    /// Drops what waits, and waits for the picture in hand.
    ~PictureMaker();
    PictureMaker(const PictureMaker&) = delete;
    PictureMaker& operator=(const PictureMaker&) = delete;

    /// What to make next, first things first. It replaces what was wanted before and is not begun; what is begun or
    /// made is not made again.
    void want(std::vector<Wanted> pictures);

    /// What was made since the last call.
    std::vector<MadePicture> takeMade();

    /// A picture that the main thread cannot do without: the one made already, the one in hand once it is, or one
    /// made here and now.
    MadePicture takeNow(const Texture& texture, int reduction);

    /// Waits until nothing is wanted or in hand.
    void finish();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<Wanted> waiting;  ///< the next is at the back
    std::optional<Wanted> inHand;
    std::vector<MadePicture> made;
    std::jthread thread;  ///< last, so that it starts once the rest exists and stops before the rest goes
};

}  // namespace engine
