#pragma once

// Everything the program puts in place before its first window: the person's boxes, the desktop
// opener, touch behaviour and the pieces that register themselves with lower layers. The program
// and the tests that drive it call this one list, so a test runs what the till runs.
class Interlocutor;

void RegistrarPrograma();

// The screens by caption, the slots and the hooks of every folder, and the printouts the cores
// ask for. Runs once however often it is called; a slot or hook set twice stops the program.
// Every test program does it before its first test.
void RegistrarEnlaces();

// The person of the running program: the touch boxes.
Interlocutor& PersonaPrograma();
