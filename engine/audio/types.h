/*
 * Forward-declares TypeRegistry, so that callers need no audio component headers.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddAudioTypes(TypeRegistry& types);

}  // namespace engine
