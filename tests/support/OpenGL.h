#pragma once

// For the tests of what draws through OpenGL.

/// Asks for a virtual display that offers OpenGL. Call it at static start-up, before the test program moves to its
/// display: `const bool GlDisplay = OfferOpenGL();`.
///
/// It also loads the software GL driver for good. The driver is otherwise loaded to choose a configuration and
/// unloaded again, after which the sanitizers cannot name it in the caches that it keeps for the process
/// (tests/support/leaks.supp does, by its name).
bool OfferOpenGL();
