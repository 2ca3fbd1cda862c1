// Small drawings that between them hold every kind of feature, each made the way that an application makes it.
#pragma once

#include <string>
#include <vector>

struct VYRTestDrawing;

// The names of the samples: "fills", "section" and so on.
std::vector<std::string> ListSamples();

// Adds a sample to an empty drawing. The name of a late type gives a bare instance of it, and any other name nothing.
void AddSample(const std::string& name, const VYRTestDrawing& drawing);
