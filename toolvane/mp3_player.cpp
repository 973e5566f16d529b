/*
 * Plays one file through a DirectShow filter graph. Open builds the graph and takes the control,
 * seeking and audio interfaces either all together or not at all; operations whose interface is
 * null leave the graph alone. The playing and loop flags are kept apart from the graph's own
 * state, and LoopStep works from them.
 */
#include "mp3_player.h"

#include <windows.h>
#include <dshow.h>

#include <vector>

#include "mp3_units.h"

namespace toolvane {

Mp3Player::Mp3Player(const char* file) { Open(file); }

void Mp3Player::Open(const char* file) {
  path_ = file;  // kept even when the file does not open: its tag may be read
  CoInitialize(nullptr);  // once per open on the script thread, never undone
  if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IGraphBuilder,
                              reinterpret_cast<void**>(&graph_)))) {
    graph_ = nullptr;
    return;
  }
  // The whole name, however long, in the ANSI code page.
  int length = MultiByteToWideChar(CP_ACP, 0, file, -1, nullptr, 0);
  // The length includes the terminating zero, since -1 is passed as the source length; 0 means the
  // conversion failed.
  if (length <= 0) return;
  std::vector<wchar_t> wide(static_cast<size_t>(length));
  MultiByteToWideChar(CP_ACP, 0, file, -1, wide.data(), length);
  if (FAILED(graph_->RenderFile(wide.data(), nullptr))) return;

  // Null at the start, so an interface the graph lacks shows as null below without testing each
  // result.
  IMediaControl* control = nullptr;
  IMediaSeeking* seeking = nullptr;
  IBasicAudio* audio = nullptr;
  graph_->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&control));
  graph_->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&seeking));
  graph_->QueryInterface(IID_IBasicAudio, reinterpret_cast<void**>(&audio));
  if (control == nullptr || seeking == nullptr || audio == nullptr) {
    // A graph without all three is not used at all.
    if (control != nullptr) control->Release();
    if (seeking != nullptr) seeking->Release();
    if (audio != nullptr) audio->Release();
    return;
  }
  control_ = control;
  seeking_ = seeking;
  audio_ = audio;
  // Media time counts 100-nanosecond units, as the conversions expect: a duration of 905000000
  // becomes 90500 ms.
  seeking_->SetTimeFormat(&TIME_FORMAT_MEDIA_TIME);
  LONGLONG duration = 0;
  if (SUCCEEDED(seeking_->GetDuration(&duration))) {
    durationMs_ = MediaTimeToMs(duration);
  }
}

Mp3Player::~Mp3Player() {
  // The graph is stopped first, because once control_ is released there is nothing left to stop it
  // with.
  if (control_ != nullptr) Stop();
  if (control_ != nullptr) control_->Release();
  if (seeking_ != nullptr) seeking_->Release();
  if (audio_ != nullptr) audio_->Release();
  if (graph_ != nullptr) graph_->Release();
}

void Mp3Player::Play(bool loop) {
  if (control_ == nullptr) return;
  // A graph that has run to its end does not always start again when it is
  // only sought back while running or paused; from stopped it always does.
  control_->Stop();
  Seek(0);
  if (SUCCEEDED(control_->Run())) {
    // The flags change only once the graph has accepted the run; lastLoopMode_ remembers the mode
    // for Resume.
    loopEnabled_ = loop ? 1 : 0;
    lastLoopMode_ = loopEnabled_;
    playing_ = 1;
  }
}

// Goes on without seeking, where Play starts over. The loop mode returns to that of the last Play,
// whatever Tune has set since.
void Mp3Player::Resume() {
  if (playing_ == 1 || control_ == nullptr) return;
  if (SUCCEEDED(control_->Run())) {
    loopEnabled_ = lastLoopMode_;
    playing_ = 1;
  }
}

void Mp3Player::Pause() {
  if (control_ != nullptr) control_->Pause();
  playing_ = 0;
}

void Mp3Player::Stop() {
  if (control_ != nullptr) control_->Stop();
  playing_ = 0;
}

void Mp3Player::LoopStep() {
  if (playing_ == 0 || loopEnabled_ == 0) return;
  if (PositionMs() >= durationMs_) Play(true);
}

int32_t Mp3Player::FilterState() const {
  if (control_ == nullptr) return -1;
  OAFilterState state = 0;
  // Waits up to 10 ms for a state change still under way; one not finished by then still counts as
  // success and gives the state being entered.
  if (FAILED(control_->GetState(10, &state))) return -1;
  return static_cast<int32_t>(state);
}

void Mp3Player::Seek(int32_t ms) {
  if (seeking_ == nullptr) return;
  LONGLONG position = MsToMediaTime(ms);
  seeking_->SetPositions(&position, AM_SEEKING_AbsolutePositioning, nullptr,
                         AM_SEEKING_NoPositioning);
}

int32_t Mp3Player::PositionMs() const {
  if (seeking_ == nullptr) return 0;
  LONGLONG position = 0;
  if (FAILED(seeking_->GetPositions(&position, nullptr))) return 0;
  return MediaTimeToMs(position);
}

void Mp3Player::SetRate(double rate) {
  if (seeking_ != nullptr) seeking_->SetRate(rate);
}

double Mp3Player::Rate() const {
  double rate = 0.0;
  if (seeking_ == nullptr || FAILED(seeking_->GetRate(&rate))) return 0.0;
  return rate;
}

void Mp3Player::SetVolume(int32_t volume) {
  if (audio_ != nullptr) audio_->put_Volume(volume);
}

void Mp3Player::SetBalance(int32_t balance) {
  if (audio_ != nullptr) audio_->put_Balance(balance);
}

int32_t Mp3Player::Volume() const {
  long volume = 0;
  if (audio_ == nullptr || FAILED(audio_->get_Volume(&volume))) return 0;
  return static_cast<int32_t>(volume);
}

void Mp3Player::Tune(int32_t volume, int32_t balance, int32_t loop) {
  // A volume or balance of exactly -1 therefore cannot be set here, only through SetVolume and
  // SetBalance. Loop values other than 0 and 1 change nothing.
  if (volume != -1) SetVolume(volume);
  if (balance != -1) SetBalance(balance);
  if (loop == 1) loopEnabled_ = 1;
  if (loop == 0) loopEnabled_ = 0;
}

}  // namespace toolvane
