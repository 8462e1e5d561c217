#pragma once

// The screens of this folder that others open by caption, and the slots and hooks it fills for
// lower layers. The program's one list of registrations calls it once, at start-up.
void RegistrarPantallasPago();
