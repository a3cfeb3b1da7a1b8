#pragma once

// The status line's developer fields: dev=on|off, overlay=<panels shown> and ranges=<outlines
// shown>. Registered once per application by the overlay's object, which every game scene has.
void RegisterDeveloperStatusFields();
