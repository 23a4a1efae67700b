// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "cli.h"

#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string> texts = cli::commandLineArguments(argc, argv);
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    cli::Io io = cli::standardIo();
    return cli::run(arguments, io);
}
