#pragma once

// Binds fonts, text objects and the three kinds of text box for scripts.
void SrRegisterTextClasses();
