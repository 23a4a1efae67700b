// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "cli.h"

#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    cli::Io io = cli::standardIo();
    return cli::run(arguments, io);
}
