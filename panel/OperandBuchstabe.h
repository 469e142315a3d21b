// Operand letters as a panel file may hold them. A file made by hand or by
// another program can carry a letter in lower case; the dialogs read and
// show it as its upper-case letter, so everything that acts on the letter
// in RUN reads it the same way. The stored letter itself stays as the file
// has it, so that an untouched panel is saved byte for byte.
#pragma once

constexpr char cOperandBuchstabe(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
