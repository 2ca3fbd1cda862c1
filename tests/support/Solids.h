// The solids that tests share. Each is a builder, so a test may drill further before it builds.
#pragma once

#include "host/solid/builders/VYRBodyBuilder.h"

// From the origin to (length, 60, 20). "Through", of radius 8, goes down from "Top" at (25, 30); "Blind", of radius 5,
// at (70, 30) and 12 deep.
VYRBodyBuilder BlockWithHoles(double length = 100);

// Along z from `base`: "Base", "Wall", "Top".
VYRBodyBuilder Shaft(double radius, double length, const VYRMathPoint& base = VYRMathO, bool isSplit = false);

// Turned about z. "Base" at z = 0; "Rim" of radius 60 up to "Shoulder" at z = 12; "Fillet" of radius 4; "Hub" of radius
// 25; "Chamfer" of 2; "Top" at z = 40; "Bore". The holes "Bolt1" to "BoltN", of radius 5, go down from the shoulder
// on a circle of radius 45, the first on +x.
VYRBodyBuilder Flange(double boreRadius = 15, int boltHoles = 6);

// A dome on a cone, drawn clockwise, with a groove: every kind of turned surface, and two points on the axis. "Tip"
// widens from the origin to radius 10 at z = 10; "Groove", of radius 3, turns about (10, 13); "Band", of radius 10
// and marked as a surface of revolution, reaches z = 20; "Dome" is a sphere of radius 10 about (0, 20); "Axis".
VYRRevolveProfile Knob();

// 5 thick, from the origin. The through holes "Hole1" to "HoleN", of radius 3, fill the rows of a square grid with the
// pitch 10, from (10, 10).
VYRBodyBuilder PlateWithHoles(int holes);
