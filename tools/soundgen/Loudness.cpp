#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace soundgen {

namespace {

// y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2, direct form I in double precision.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
  double Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two K-weighting stages of BS.1770 (a high shelf for the head, then a
// high pass), from their analogue prototypes for any sample rate.
std::vector<Biquad> KWeighting(double rate) {
  double k = std::tan(PI * 1681.974450955533 / rate);
  const double shelfQ = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / shelfQ + k * k;
  const Biquad shelf{(vh + vb * k / shelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / shelfQ + k * k) / a0,
                     2.0 * (k * k - 1.0) / a0, (1.0 - k / shelfQ + k * k) / a0};
  k = std::tan(PI * 38.13547087602444 / rate);
  const double passQ = 0.5003270373238773;
  a0 = 1.0 + k / passQ + k * k;
  const Biquad pass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / passQ + k * k) / a0};
  return {shelf, pass};
}

// A second-order Butterworth high pass by the bilinear transform.
Biquad HighPass(double rate, double hz, double q) {
  const double k = std::tan(PI * hz / rate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0 / a0, -2.0 / a0, 1.0 / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

std::vector<double> Filtered(const Mono& samples, std::vector<Biquad> stages) {
  std::vector<double> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    double v = samples[i];
    for (Biquad& stage : stages) v = stage.Process(v);
    out[i] = v;
  }
  return out;
}

double LoudnessOf(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

// Running sums of the K-weighted power summed over the channels (front
// channels weigh 1): entry i holds the power of samples [0, i[.
std::vector<double> PowerPrefix(const std::vector<const Mono*>& channels, double rate) {
  const size_t n = channels.empty() ? 0 : channels[0]->size();
  std::vector<double> power(n, 0.0);
  for (const Mono* channel : channels) {
    const std::vector<double> weighted = Filtered(*channel, KWeighting(rate));
    for (size_t i = 0; i < n; ++i) power[i] += weighted[i] * weighted[i];
  }
  std::vector<double> prefix(n + 1, 0.0);
  for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + power[i];
  return prefix;
}

}  // namespace

namespace {

// Integrated loudness from the power's running sums, over n samples.
double Integrated(const std::vector<double>& prefix, size_t n, double rate) {
  const size_t block = std::min(n, static_cast<size_t>(std::lround(0.4 * rate)));
  const size_t hop = std::max<size_t>(1, block / 4);
  std::vector<double> blocks;
  for (size_t start = 0; start + block <= n; start += hop) {
    const double meanSquare = (prefix[start + block] - prefix[start]) / static_cast<double>(block);
    if (meanSquare > 0.0 && LoudnessOf(meanSquare) > -70.0) blocks.push_back(meanSquare);
  }
  if (blocks.empty()) return -std::numeric_limits<double>::infinity();
  double sum = 0.0;
  for (double b : blocks) sum += b;
  const double relativeGate = LoudnessOf(sum / static_cast<double>(blocks.size())) - 10.0;
  double gated = 0.0;
  size_t count = 0;
  for (double b : blocks) {
    if (LoudnessOf(b) > relativeGate) {
      gated += b;
      ++count;
    }
  }
  return LoudnessOf(gated / static_cast<double>(count));
}

}  // namespace

double IntegratedLoudness(const std::vector<const Mono*>& channels, double rate) {
  const size_t n = channels.empty() ? 0 : channels[0]->size();
  if (n == 0) return -std::numeric_limits<double>::infinity();
  return Integrated(PowerPrefix(channels, rate), n, rate);
}

LoudnessProfile MeasureLoudness(const std::vector<const Mono*>& channels, double rate) {
  const size_t n = channels.empty() ? 0 : channels[0]->size();
  if (n == 0) return {-std::numeric_limits<double>::infinity(), 0.0, 0.0};
  const std::vector<double> prefix = PowerPrefix(channels, rate);
  const double integrated = Integrated(prefix, n, rate);
  const size_t window = static_cast<size_t>(std::lround(3.0 * rate));
  if (n < window) return {integrated, 0.0, 0.0};
  auto shortTerm = [&](size_t start) {
    const size_t end = start + window;
    const double sum = end <= n ? prefix[end] - prefix[start] : prefix[n] - prefix[start] + prefix[end - n];
    return LoudnessOf(sum / static_cast<double>(window));
  };
  double quietest = std::numeric_limits<double>::infinity();
  for (size_t start = 0; start < n; start += static_cast<size_t>(rate)) quietest = std::min(quietest, shortTerm(start));
  // The range takes ten windows a second, gated absolutely at -70 LUFS and
  // then 20 LU below the mean of what passed.
  std::vector<double> levels;
  for (size_t start = 0; start + window <= n; start += static_cast<size_t>(rate / 10.0)) {
    const double level = shortTerm(start);
    if (level > -70.0) levels.push_back(level);
  }
  double range = 0.0;
  if (!levels.empty()) {
    double power = 0.0;
    for (double level : levels) power += std::pow(10.0, (level + 0.691) / 10.0);
    const double gate = LoudnessOf(power / static_cast<double>(levels.size())) - 20.0;
    levels.erase(std::remove_if(levels.begin(), levels.end(), [gate](double level) { return level <= gate; }),
                 levels.end());
    std::sort(levels.begin(), levels.end());
    auto percentile = [&](double p) { return levels[static_cast<size_t>(std::lround(p * (levels.size() - 1)))]; };
    range = percentile(0.95) - percentile(0.10);
  }
  return {integrated, std::max(0.0, integrated - quietest), range};
}

double RepeatedOpeningSeconds(const std::vector<const Mono*>& channels, double rate, double minSeconds) {
  const size_t n = channels.empty() ? 0 : channels[0]->size();
  const size_t hop = static_cast<size_t>(std::lround(0.05 * rate));
  const size_t window = 4 * hop;
  if (n < 2 * window) return 0.0;
  const size_t frames = (n - window) / hop + 1;
  // Each band's loudness per window, in dB, held above a floor 80 dB under
  // the loudest window so silence compares as silence.
  const int BANDS = 3;
  std::vector<std::vector<double>> level(BANDS, std::vector<double>(frames, 0.0));
  Mono mid(n, 0.0f);
  for (const Mono* channel : channels) {
    for (size_t i = 0; i < n; ++i) mid[i] += (*channel)[i];
  }
  const double EDGES[BANDS] = {0.0, 1000.0, 4000.0};
  for (int b = 0; b < BANDS; ++b) {
    const std::vector<double> band =
        EDGES[b] > 0.0 ? Filtered(mid, {HighPass(rate, EDGES[b], 0.5412), HighPass(rate, EDGES[b], 1.3066)})
                       : std::vector<double>(mid.begin(), mid.end());
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + band[i] * band[i];
    double loudest = -std::numeric_limits<double>::infinity();
    for (size_t f = 0; f < frames; ++f) {
      const double power = (prefix[f * hop + window] - prefix[f * hop]) / static_cast<double>(window);
      level[b][f] = 10.0 * std::log10(power + 1e-30);
      loudest = std::max(loudest, level[b][f]);
    }
    for (double& value : level[b]) value = std::max(value, loudest - 80.0);
  }
  // The end's stretch of `overlap` frames starts at frame frames - overlap;
  // the first seconds of both stretches carry different ring-outs.
  const size_t skip = static_cast<size_t>(std::lround(8.0 / 0.05));
  const size_t least = static_cast<size_t>(std::lround(minSeconds / 0.05));
  // A window sounds the same when its three bands differ by under 1.5 dB on
  // average; a stretch replays the opening when nine windows in ten do.
  const double SAME_DB = 1.5;
  const double SAME_SHARE = 0.9;
  for (size_t overlap = frames / 2; overlap >= std::max(least, skip + 1); --overlap) {
    const size_t lag = frames - overlap;
    size_t same = 0;
    for (size_t f = skip; f < overlap; ++f) {
      double difference = 0.0;
      for (int b = 0; b < BANDS; ++b) difference += std::fabs(level[b][f] - level[b][f + lag]);
      if (difference < SAME_DB * BANDS) ++same;
    }
    if (static_cast<double>(same) >= SAME_SHARE * static_cast<double>(overlap - skip)) {
      return static_cast<double>(overlap * hop) / rate;
    }
  }
  return 0.0;
}

double EnergyAboveDb(const std::vector<const Mono*>& channels, double rate, double hz) {
  double all = 0.0;
  double high = 0.0;
  for (const Mono* channel : channels) {
    // Two Butterworth sections of Q 0.54 and 1.31 make the fourth order.
    const std::vector<double> above = Filtered(*channel, {HighPass(rate, hz, 0.5412), HighPass(rate, hz, 1.3066)});
    for (size_t i = 0; i < channel->size(); ++i) {
      all += static_cast<double>((*channel)[i]) * (*channel)[i];
      high += above[i] * above[i];
    }
  }
  if (all <= 0.0) return -std::numeric_limits<double>::infinity();
  return 10.0 * std::log10(high / all);
}

float PeakOf(const std::vector<const Mono*>& channels) {
  float peak = 0.0f;
  for (const Mono* channel : channels) {
    for (float s : *channel) peak = std::max(peak, std::fabs(s));
  }
  return peak;
}

namespace {

// Holds every sample under ceiling: the gain reaches each peak 2 ms ahead of it
// (the minimum over the look-ahead window) and recovers over about 60 ms.
void Limit(const std::vector<Mono*>& channels, double rate, float ceiling, bool loop) {
  const size_t n = channels[0]->size();
  std::vector<double> wanted(n, 1.0);
  for (const Mono* channel : channels) {
    for (size_t i = 0; i < n; ++i) {
      const double magnitude = std::fabs((*channel)[i]);
      if (magnitude > ceiling) wanted[i] = std::min(wanted[i], ceiling / magnitude);
    }
  }
  const size_t ahead = std::max<size_t>(1, static_cast<size_t>(0.002 * rate));
  // Sliding minimum over [i, i + ahead], wrapping round when looping.
  std::vector<double> held(n, 1.0);
  std::deque<size_t> window;
  const size_t total = n + ahead;
  auto at = [&](size_t k) { return k < n ? wanted[k] : (loop ? wanted[k - n] : 1.0); };
  for (size_t k = 0; k < total; ++k) {
    while (!window.empty() && at(window.back()) >= at(k)) window.pop_back();
    window.push_back(k);
    if (k >= ahead) {
      const size_t i = k - ahead;
      while (window.front() < i) window.pop_front();
      held[i] = at(window.front());
    }
  }
  // Ramp down over the look-ahead (a short backward smoothing), recover slowly.
  const double attack = std::exp(-1.0 / static_cast<double>(ahead));
  const double release = std::exp(-1.0 / (0.06 * rate));
  std::vector<double> gain(held);
  const int laps = loop ? 2 : 1;
  double g = 1.0;
  for (int lap = 0; lap < laps; ++lap) {
    for (size_t j = n; j-- > 0;) {
      g = std::min(held[j], attack * g + (1.0 - attack) * held[j]);
      gain[j] = std::min(gain[j], g);
    }
  }
  g = loop ? gain[n - 1] : 1.0;
  for (int lap = 0; lap < laps; ++lap) {
    for (size_t i = 0; i < n; ++i) {
      g = std::min(gain[i], release * g + (1.0 - release));
      if (lap == laps - 1) gain[i] = g;
    }
  }
  for (Mono* channel : channels) {
    for (size_t i = 0; i < n; ++i) {
      (*channel)[i] = static_cast<float>((*channel)[i] * gain[i]);
      // The smoothed gain can leave a sample a hair above the ceiling.
      (*channel)[i] = std::clamp((*channel)[i], -ceiling, ceiling);
    }
  }
}

}  // namespace

void MasterToLoudness(const std::vector<Mono*>& channels, double rate, double targetLufs, float ceiling, bool loop) {
  const std::vector<const Mono*> view(channels.begin(), channels.end());
  const double loudness = IntegratedLoudness(view, rate);
  if (!std::isfinite(loudness)) return;
  std::vector<Mono> original;
  for (const Mono* channel : channels) original.push_back(*channel);
  // Limiting takes some loudness away, so the gain grows by what the last try
  // fell short until the limited result lands on the target.
  double gainDb = targetLufs - loudness;
  for (int attempt = 0; attempt < 12; ++attempt) {
    const float gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (size_t c = 0; c < channels.size(); ++c) {
      for (size_t i = 0; i < original[c].size(); ++i) (*channels[c])[i] = original[c][i] * gain;
    }
    if (PeakOf(view) <= ceiling) return;
    Limit(channels, rate, ceiling, loop);
    const double shortfall = targetLufs - IntegratedLoudness(view, rate);
    if (std::fabs(shortfall) < 0.05) return;
    gainDb += shortfall;
  }
}

}  // namespace soundgen
