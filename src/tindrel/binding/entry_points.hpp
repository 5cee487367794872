// What the host's loader calls.
#pragma once

extern "C" {

/// Registers the host package "Tindrel.model": once in a process, however often and from however
/// many threads it is called, or at every call while the host is in USM mode. After a call that
/// raises, the next one tries again.
void TLInitialize_diagram_tindrel_model();

/// Does nothing: what has been registered stays with the host.
void TLTerminate_diagram_tindrel_model();
}
