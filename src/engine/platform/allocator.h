#pragma once

namespace Engine {

// Left to itself, glibc moves picture-sized blocks into its heaps, one for each decoding thread, and keeps their room
// after they are freed. With a fixed threshold they go back to the system, and a few heaps serve all the threads.
void TuneAllocator();

// What freed pictures and meshes leave in the middle of the heaps goes back to the system at once.
void GiveBackFreedMemory();

}
