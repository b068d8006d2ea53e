'use strict';
// What is on screen lives in the URL fragment, so that a result can be
// bookmarked or sent: #v=2&f=141.40625, #r=J%20F%20D%20M&v=1,
// #plan=...&v=1, and #plan=...&v=1,2 for a plan that compares both;
// #radio={...}, a radio with its positions, in the JSON the core takes.

// A link's variant: `variant` 1 or 2, or null where it names none; `both`
// where a plan compares the two; `unknown`, the text of any other it names.
function variantOf(params, view) {
  const text = params.get('v');
  const both = view === 'plan' && text === '1,2';
  const variant = text === '1' || text === '2' ? Number(text) : null;
  return {variant, both, unknown: text !== null && variant === null && !both ? text : null};
}

function stateOf(hash) {
  const params = new URLSearchParams(hash.slice(1));
  if (params.has('r')) return {view: 'reverse', board: params.get('r'), ...variantOf(params, 'reverse')};
  if (params.has('plan')) return {view: 'plan', lines: params.get('plan'), ...variantOf(params, 'plan')};
  if (params.has('radio')) return {view: 'radio', radio: params.get('radio'), ...variantOf(params, 'radio')};
  return {view: 'forward', frequency: params.get('f') ?? '', ...variantOf(params, 'forward')};
}

function hashOf(state) {
  if (state.view === 'radio') return `#radio=${encodeURIComponent(state.radio)}`;
  if (state.view === 'reverse') return `#r=${encodeURIComponent(state.board)}&v=${state.variant}`;
  if (state.view === 'plan') {
    return `#plan=${encodeURIComponent(state.lines)}&v=${state.both ? '1,2' : state.variant}`;
  }
  return `#v=${state.variant}&f=${encodeURIComponent(state.frequency)}`;
}

// Past this length a link would outgrow what browsers and messages take, and
// the page says so instead.
const longestLink = 256 * 1024;
const tooLongForLink = (state) => hashOf(state).length > longestLink;
