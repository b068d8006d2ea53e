'use strict';
// Starts the page: starts the core in its worker, takes the radio's facts
// from it, builds the four views, and keeps the view on screen, its
// message, the radio's variant and the link in step. The views' own scripts
// come before this one.

const views = {
  forward: $('view-forward'), reverse: $('view-reverse'), plan: $('view-plan'), radio: $('view-radio'),
};

function failedToStart() {
  $('message').textContent = 'Sidans räknekärna kunde inte startas i den här webbläsaren.';
  document.documentElement.dataset.ready = 'failed';
}

async function start(core) {
  const layout = await core.layout();
  const messages = {forward: '', reverse: '', plan: '', radio: ''};
  let current = 'forward';
  // What the page says of the link it was opened with, before the view's own
  // message, until the operator acts.
  let linkNote = '';

  const page = {
    core,
    layout,
    // The radio's variant, one for every view and kept on this device: a
    // radio has one, and each view answers for it alone.
    variant: kept.get('variant') === 2 ? 2 : 1,
    say(view, text) {
      messages[view] = text;
      if (view === current) $('message').textContent = [linkNote, text].filter(Boolean).join('\n');
    },
    // A message in the view on screen.
    tell: (text) => page.say(current, text),
    // A new result, heard once in a few words; the same result again is not.
    speak(text) {
      if ($('result-status').textContent !== text) $('result-status').textContent = text;
    },
    // A new view is a new step of the history; an edit within one replaces it.
    go(state, newStep) {
      linkNote = '';
      const link = hashOf(tooLongForLink(state) ? {...state, lines: '', radio: ''} : state);
      if (link !== location.hash) history[newStep ? 'pushState' : 'replaceState'](null, '', link);
      return show(state);
    },
    // The variant of the radio on screen becomes the page's.
    useVariant(variant) {
      if (variant !== 1 && variant !== 2) return;
      chooseVariant(variant);
      $(`variant-${variant}`).checked = true;
    },
    addToRadio: (board) => view('radio').addBoard(board, page.variant),
  };
  showFacts(page);
  // A view is built when it is first shown, so that a link's answer comes
  // before the other views are made.
  const makers = {forward: forwardView, reverse: reverseView, plan: planView, radio: radioView};
  const built = {};
  const view = (name) => (built[name] ??= makers[name](page));

  function chooseVariant(variant) {
    page.variant = variant;
    kept.set('variant', variant);
  }

  // A link names the variant it was made for, and the page takes it; one
  // that names no variant of the radio's is refused in words, and the page
  // keeps its own.
  function fromLink(state) {
    if (state.unknown !== null) {
      linkNote = `Länken anger variant ”${state.unknown.slice(0, 12)}”, som inte finns; ` +
        `sidan visar variant ${page.variant}.`;
    } else if (state.variant !== null) {
      chooseVariant(state.variant);
    }
    const own = {...state, variant: page.variant};
    const link = hashOf(own);
    if (link !== location.hash && !tooLongForLink(own)) history.replaceState(null, '', link);
    return show(own);
  }

  function show(state) {
    current = state.view;
    $(`variant-${page.variant}`).checked = true;
    for (const [name, section] of Object.entries(views)) section.hidden = name !== state.view;
    for (const name of Object.keys(views)) {
      const tab = $(`tab-${name}`);
      if (name === state.view) tab.setAttribute('aria-current', 'page');
      else tab.removeAttribute('aria-current');
    }
    // The message stands where each view's answer is read: in the frequency
    // view between the divider and the drawing.
    const place = views[state.view].querySelector('.message-place');
    if ($('message').parentNode !== place) place.append($('message'));
    page.say(state.view, messages[state.view]);
    return view(state.view).show(state);
  }

  $('share').addEventListener('click', () => shareLink(page.tell));
  // The tabs keep what each view holds, and the variant is the page's.
  for (const name of Object.keys(views)) {
    $(`tab-${name}`).addEventListener('click', (event) => {
      event.preventDefault();
      if (name !== current) page.go({...view(name).state(), variant: page.variant}, true);
    });
  }
  for (const variant of [1, 2]) {
    $(`variant-${variant}`).addEventListener('change', async () => {
      chooseVariant(variant);
      await view(current).variantChosen?.(variant);
      page.go({...view(current).state(), variant}, false);
    });
  }
  window.addEventListener('popstate', () => fromLink(stateOf(location.hash)));
  window.addEventListener('hashchange', () => fromLink(stateOf(location.hash)));

  await fromLink(stateOf(location.hash));
  document.documentElement.dataset.ready = 'true';
  performance.mark('delartal-answered');
  requestAnimationFrame(() => performance.mark('delartal-drawn'));
}

// The site keeps its files for offline use; the single file needs nothing kept.
const isSite = document.querySelector('link[rel="manifest"]') !== null;
if (isSite && 'serviceWorker' in navigator && location.protocol.startsWith('http')) {
  navigator.serviceWorker.register('sw.js');
}
start(startCore(failedToStart)).catch(failedToStart);
