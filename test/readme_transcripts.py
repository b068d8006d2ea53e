#!/usr/bin/env python3
"""Checks the README's transcripts against the built programs: delartal's
screen, byte for byte with the answers typed at its prompts and its notices
where the terminal shows them, and the output of every '$ delartal-plan ...'
example, also where a 'printf ... |' gives it its input, a '| head -N'
keeps its first lines, or it reads a file a '$ cat FILE' example shows.

Usage: readme_transcripts.py README DELARTAL DELARTAL_PLAN [RUNNER ...].
Prints one line per transcript and a closing 'N passed, M failed'.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

readme, delartal, plan = sys.argv[1:4]
# The examples run where their files are.
if os.sep in plan:
    plan = os.path.abspath(plan)
runner = sys.argv[4:]
results = []


def check(name, got, expected):
    results.append(got == expected)
    print(("ok     " if got == expected else "FAILED ") + name +
          ("" if got == expected else f": got\n{got!r}\nthe README has\n{expected!r}"))


def output(command, answers=b"", cwd=None):
    """Standard output, and the lines of standard error. A slow runner (wine)
    is given time, and what it says of its own on standard error is let be."""
    done = subprocess.run(runner + command, input=answers, capture_output=True, timeout=300,
                          cwd=cwd)
    return (done.stdout.replace(b"\r\n", b"\n"),
            done.stderr.replace(b"\r\n", b"\n").splitlines(keepends=True))


with open(readme, encoding="utf-8") as file:
    blocks = re.findall(r"^```\n(.*?)^```$", file.read(), re.S | re.M)

# The operator's answers stand after the prompts, each echoed with its line end;
# the notices, on standard error, stand where the terminal shows them.
screen = blocks[0].encode("iso-8859-1")
notices = re.findall(rb"^Obs: .*\n", screen, re.M)
answers = re.findall(rb"\? (\S+)\n", screen)
out, err = output([delartal], b"".join(answer + b"\n" for answer in answers) + b"\n")
parts = out.split(b"? ")
typed = parts[0]
for answer, part in zip(answers + [None] * len(parts), parts[1:]):
    typed += b"? " + (answer + b"\n" if answer else b"") + part
check("delartal's transcript", typed, re.sub(rb"(?m)^Obs: .*\n", b"", screen))
check("delartal's notices", [line for line in err if line.startswith(b"Obs: ")], notices)



def shown(written):
    """The output as a transcript shows it: a byte order mark cannot be seen,
    and the README says in words where one stands."""
    return written.decode("utf-8").removeprefix("\ufeff")


def first_lines(text, command):
    """The output as '| head -N' after a command shows it."""
    _, head, count = command.partition(" | head -")
    return "".join(text.splitlines(keepends=True)[:int(count)]) if head else text


# A '$ cat FILE' transcript shows a file the examples after it read: it is
# written where they run.
files = tempfile.mkdtemp()
for block in blocks[1:]:
    first, _, rest = block.partition("\n")
    command = first.partition(" | head -")[0]
    if first.startswith("$ cat "):
        with open(os.path.join(files, first[len("$ cat "):]), "w", encoding="utf-8") as file:
            file.write(rest)
    elif first.startswith("$ delartal-plan "):
        args = shlex.split(command[len("$ delartal-plan "):])
        check(first, first_lines(shown(output([plan] + args, cwd=files)[0]), first), rest)
    elif first.startswith("$ printf ") and "| delartal-plan " in first:
        feed, _, args = command[2:].partition("| delartal-plan ")
        lines = subprocess.run(["bash", "-c", feed], capture_output=True, check=True).stdout
        check(first, first_lines(shown(output([plan] + shlex.split(args), lines, files)[0]), first),
              rest)

failed = results.count(False)
print(f"{len(results) - failed} passed, {failed} failed")
sys.exit(1 if failed or len(results) < 2 else 0)
