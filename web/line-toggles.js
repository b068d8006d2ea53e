'use strict';
// The drawn matrix as the input of a board: a group of four places for each
// digit, each line a toggle, in the label row's order. `tapped` is told
// after each tap, with the board the toggles then hold.

function lineToggles(box, layout, idPrefix, tapped) {
  const toggles = [];
  const board = () => toggles.filter((t) => t.getAttribute('aria-pressed') === 'true')
      .map((t) => t.textContent).join(' ');

  function toggle(line) {
    const button = element('button', 'toggle', line);
    button.type = 'button';
    button.id = `${idPrefix}${line}`;
    button.setAttribute('aria-pressed', 'false');
    button.setAttribute('aria-label', `Linje ${line}`);
    button.addEventListener('click', () => {
      button.setAttribute('aria-pressed', String(button.getAttribute('aria-pressed') !== 'true'));
      tapped(board());
    });
    toggles.push(button);
    return button;
  }

  for (const [group, name] of layout.grupper.entries()) {
    const digit = element('div', 'group');
    digit.setAttribute('role', 'group');
    digit.setAttribute('aria-label', name);
    digit.append(element('span', 'group-name', name));
    for (const line of layout.platser.slice(4 * group, 4 * group + 4)) {
      if (line === '') {
        const none = element('span', 'no-line', '–');
        none.title = 'ingen linje';
        digit.append(none);
      } else {
        digit.append(toggle(line));
      }
    }
    box.append(digit);
  }

  return {
    board,
    // Shows `lines` pressed, the core's reading of a typed board.
    show(lines) {
      const pressed = new Set(lines);
      toggles.forEach((t) => t.setAttribute('aria-pressed', String(pressed.has(t.textContent))));
    },
  };
}
