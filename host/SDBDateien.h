// The files of the system data blocks ("D7ED_SDB<number>.MC7") that came
// into the engine while it had no project folder: after New the engine
// forgets the folder of the panel before, so such a block is held in the
// engine only, and the first save of the new panel files it in its folder.
#pragma once

#include <string>

// Set at New (the engine's folder taken back); cleared when a project's
// folder is handed over at an open, or when the files were written.
void SDBOhneOrdnerSetzen(bool bOhneOrdner);
bool bSDBOhneOrdner();

// Writes the file of every system data block the engine holds into sOrdner
// (each replaced whole, under the name the folder already holds in any
// letter case) and clears the mark. False with the path that failed (the
// mark stays, so the next save tries again).
bool bSDBDateienSchreiben(const std::string& sOrdner, std::string& sFehlerPfad);
