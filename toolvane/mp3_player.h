// One music player: a DirectShow filter graph built for one file, with the
// plug-in's own view of whether it plays and loops.
#pragma once

#include <cstdint>
#include <string>

struct IGraphBuilder;
struct IMediaControl;
struct IMediaSeeking;
struct IBasicAudio;

namespace toolvane {

class Mp3Player {
 public:
  // Builds the graph for the file as far as it gets; a file that does not
  // open leaves a player without interfaces, which every operation skips.
  explicit Mp3Player(const char* file);
  ~Mp3Player();  // stops the graph and releases its interfaces
  Mp3Player(const Mp3Player&) = delete;
  Mp3Player& operator=(const Mp3Player&) = delete;

  void Play(bool loop);  // from the start
  void Resume();         // only when not playing
  void Pause();
  void Stop();
  void LoopStep();       // restarts a looping player that reached its end
  // DirectShow's filter state: 0 stopped, 1 paused, 2 running; -1 unknown.
  int32_t FilterState() const;

  void Seek(int32_t ms);
  int32_t PositionMs() const;  // 0 when unknown
  void SetRate(double rate);
  double Rate() const;  // 0.0 when unknown
  void SetVolume(int32_t volume);
  void SetBalance(int32_t balance);
  int32_t Volume() const;
  // -1 keeps a setting; a loop value of 1 or 0 switches looping.
  void Tune(int32_t volume, int32_t balance, int32_t loop);

  int32_t DurationMs() const { return durationMs_; }
  const std::string& Path() const { return path_; }

 private:
  void Open(const char* file);

  IGraphBuilder* graph_ = nullptr;
  IMediaControl* control_ = nullptr;
  IMediaSeeking* seeking_ = nullptr;
  IBasicAudio* audio_ = nullptr;
  int32_t playing_ = 0;
  int32_t lastLoopMode_ = 0;
  int32_t loopEnabled_ = 0;
  int32_t durationMs_ = 0;
  std::string path_;  // the name exactly as the script gave it
};

}  // namespace toolvane
