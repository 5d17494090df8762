/*
 * A worker thread turns wanted textures into pixels, while callers queue, collect or wait for
 * them. One mutex guards the waiting list, the picture in hand and the finished ones, and a
 * picture passes through them in that order. The pixels are made with the mutex released, so a
 * slow picture does not hold up `want` or `takeMade`.
 */
#include "engine/draw/picture_maker.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <ranges>

namespace engine {
namespace {

bool isSame(const PictureMaker::Wanted& wanted, const Texture& texture, int reduction) {
    return wanted.first == texture && wanted.second == reduction;
}

}  // namespace

MadePicture MadePicture::make(const Texture& texture, int reduction) {
    const auto began = std::chrono::steady_clock::now();
    MadePicture picture{.texture = texture, .reduction = reduction, .pixels = Bitmap(1, 1)};
    try {
        picture.pixels = texture->makePixels();
        for (int i = 0; i < reduction; ++i) {
            picture.pixels = picture.pixels.halved();
        }
    } catch (const std::exception& error) {
        // The error may come halfway through the halvings, so whatever pixels exist by then are
        // dropped.
        picture.pixels = Bitmap(1, 1);
        picture.failure = error.what();
    }
    picture.silhouette = Silhouette::of(picture.pixels);
    picture.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return picture;
}

PictureMaker::PictureMaker() : thread([this](const std::stop_token& stop) { work(stop); }) {}

PictureMaker::~PictureMaker() {
    {
        const std::scoped_lock lock(mutex);
        // A stopped wait still returns true while its predicate holds, so pictures left here would
        // all be made before the thread ended.
        waiting.clear();
    }
    thread.request_stop();
    thread.join();
}

void PictureMaker::want(std::vector<Wanted> pictures) {
    {
        const std::scoped_lock lock(mutex);
        std::erase_if(pictures, [this](const Wanted& each) {
            return (inHand && *inHand == each) || std::ranges::any_of(made, [&each](const MadePicture& picture) {
                       return isSame(each, picture.texture, picture.reduction);
                   });
        });
        // The worker pops from the back, so the first one wanted has to lie there.
        std::ranges::reverse(pictures);
        waiting = std::move(pictures);
    }
    changed.notify_all();
}

std::vector<MadePicture> PictureMaker::takeMade() {
    const std::scoped_lock lock(mutex);
    return std::exchange(made, {});
}

MadePicture PictureMaker::takeNow(const Texture& texture, int reduction) {
    std::unique_lock lock(mutex);
    // Taken off the list first, or the worker could begin it while this thread makes it too.
    std::erase_if(waiting, [&](const Wanted& each) { return isSame(each, texture, reduction); });
    // The worker files a picture under `made` before it clears `inHand`, under one lock, so the
    // search below finds it.
    changed.wait(lock, [&] { return !inHand || !isSame(*inHand, texture, reduction); });
    const auto found = std::ranges::find_if(
        made, [&](const MadePicture& picture) { return picture.texture == texture && picture.reduction == reduction; });
    if (found != made.end()) {
        MadePicture picture = std::move(*found);
        made.erase(found);
        return picture;
    }
    lock.unlock();
    return MadePicture::make(texture, reduction);
}

void PictureMaker::finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty() && !inHand; });
}

void PictureMaker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
        inHand = std::move(waiting.back());
        waiting.pop_back();
        // A copy, so that nothing shared is read while the mutex is released.
        const Wanted next = *inHand;
        lock.unlock();
        MadePicture picture = MadePicture::make(next.first, next.second);
        picture.wasMadeHere = false;
        lock.lock();
        made.push_back(std::move(picture));
        inHand.reset();
        changed.notify_all();
    }
}

}  // namespace engine
