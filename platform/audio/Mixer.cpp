/*
 * Holds a list of voices and adds each one's mono samples into a stereo block, at gains worked out
 * from its settings, the listener and the master volume. Both mix and advance move voices through
 * step, so wrapping and ending follow the same rules with or without output. A voice that has
 * ended stays in the list until stop removes it. Nothing here locks, so callers on different
 * threads must keep each other out.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace nl {

float clampUnit(float value) {
    if (!(value > 0))
        return 0; // also catches NaN
    return std::min(value, 1.f);
}

namespace {

// With minDistance 1, a distance of 4 gives 1/4 under Inverse; under Linear with maxDistance 5 it
// gives 1 - 3/4, also 0.25. The floor on minD keeps the inverse division away from zero, and when
// maxD equals minD the linear case returns 0 before it could divide by their difference.
float distanceFactor(const VoiceParams& p, float distance) {
    const float minD = std::max(p.minDistance, 1e-3f);
    const float maxD = std::max(p.maxDistance, minD);
    if (distance <= minD)
        return 1;
    if (p.rolloff == Rolloff::Linear)
        return distance >= maxD ? 0.f : 1.f - (distance - minD) / (maxD - minD);
    return minD / std::min(distance, maxD);
}

} // namespace

void Mixer::start(VoiceId id, std::shared_ptr<const SoundBuffer> buffer, const VoiceParams& params) {
    // Replacing the whole voice resets its position and playing flag, and keeps one entry per id.
    if (Voice* v = find(id)) {
        *v = Voice{id, std::move(buffer), params};
        return;
    }
    voices_.push_back(Voice{id, std::move(buffer), params});
}

void Mixer::update(VoiceId id, const VoiceParams& params) {
    if (Voice* v = find(id))
        v->params = params;
}

void Mixer::stop(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

bool Mixer::isPlaying(VoiceId id) const {
    const Voice* v = find(id);
    return v && v->playing;
}

size_t Mixer::position(VoiceId id) const {
    const Voice* v = find(id);
    return v ? v->position : 0;
}

void Mixer::setMasterVolume(float volume) { master_ = clampUnit(volume); }

StereoGain Mixer::gainFor(const VoiceParams& p) const {
    const float blend = clampUnit(p.spatialBlend);
    const Vec3 offset = p.position - listener_.position;
    const float distance = glm::length(offset);
    // Blend moves the factor from 1 towards its full effect: blend 0.5 with a factor of 0.2 gives
    // 0.6.
    const float attenuation = 1.f + blend * (distanceFactor(p, distance) - 1.f);
    // A voice practically at the ears has no direction, so it is centred rather than divided by a
    // near-zero length.
    const float side = distance > 1e-6f ? glm::dot(offset / distance, listener_.right) : 0.f;
    const float pan = std::clamp(side * blend, -1.f, 1.f);
    // Pan -1..1 maps to 0..π/2, where the squares of cosine and sine add up to 1.
    const float angle = (pan + 1.f) * 0.25f * 3.14159265f;
    const float level = clampUnit(p.volume) * attenuation * master_;
    return {level * std::cos(angle), level * std::sin(angle)};
}

void Mixer::mix(float* stereo, size_t frames) {
    std::fill(stereo, stereo + 2 * frames, 0.f);
    if (paused_)
        return;
    for (Voice& v : voices_)
        mixVoice(v, stereo, frames);
    for (size_t i = 0; i < 2 * frames; ++i)
        stereo[i] = std::clamp(stereo[i], -1.f, 1.f);
}

void Mixer::advance(size_t frames) {
    if (paused_)
        return;
    for (Voice& v : voices_)
        step(v, frames);
}

void Mixer::mixVoice(Voice& v, float* stereo, size_t frames) const {
    // Without samples the loop below could make no progress; step ends such a voice instead.
    if (!v.playing || !v.buffer || v.buffer->samples.empty())
        return step(v, frames);
    const StereoGain g = gainFor(v.params);
    const float* samples = v.buffer->samples.data();
    const size_t length = v.buffer->samples.size();
    size_t done = 0;
    while (done < frames && v.playing) {
        // Each run stops at the buffer's end. A looping voice at 90 of 100 samples, asked for 30
        // frames, adds 10, wraps to 0 in step, then adds 20; a one-shot adds its 10 and leaves the
        // loop.
        const size_t run = std::min(frames - done, length - v.position);
        const float* in = samples + v.position;
        float* out = stereo + 2 * done;
        for (size_t i = 0; i < run; ++i) {
            out[2 * i] += in[i] * g.left;
            out[2 * i + 1] += in[i] * g.right;
        }
        done += run;
        step(v, run);
    }
}

void Mixer::step(Voice& v, size_t frames) {
    if (!v.playing)
        return;
    const size_t length = v.buffer ? v.buffer->samples.size() : 0;
    if (length == 0) {
        v.playing = false;
        return;
    }
    v.position += frames;
    if (v.position < length)
        return;
    // One step may span several passes: 90 + 250 in a loop of 100 lands on 40.
    if (v.params.loop)
        v.position %= length;
    else {
        v.position = length;
        v.playing = false;
    }
}

Mixer::Voice* Mixer::find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id)
            return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id)
            return &v;
    return nullptr;
}

} // namespace nl
