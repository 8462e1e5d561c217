#pragma once

// Puts the staff's day book in the slot of the parties' account statement (AsistenciaTerceros);
// called once, from the program's list of registrations.
void RegistrarAsistenciaTerceros();
