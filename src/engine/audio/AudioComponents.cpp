/*
 * Registers AudioSource with the component registry under the name "AudioSource".
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace eng {

void RegisterAudioComponents() { ComponentRegistry::Register<AudioSource>("AudioSource"); }

}  // namespace eng
