#pragma once
// The interiors: "Home", "Gymn", "Pub", "Club2", "Metro", "Init" (inside the metro train),
// "HomeScene" (the flat of the story's evening) and "Parfume Shop". Each shows what it is at a
// glance and has its way back to the city.
namespace content::flow {
void RegisterInteriors();
}
